/*
 * Gives the selection-interface header a resource name of its own; its availability still comes
 * from the inherited selection check.
 */
#include "KVOPrtCSOHeader.h"

KVO_IMPLEMENT_CLASS(KVOPrtCSOHeader, Implementation, KVOPrtHeaderCSOInterface)

KVOPrtCSOHeader::KVOPrtCSOHeader(const KVOString& name, const KVOString& library, const KVOString& className,
                                 void* argument, const IID& accepted, int multiSelection)
    : KVOPrtHeaderCSOInterface(name, library, className, argument, accepted, multiSelection) {}

KVOPrtCSOHeader::~KVOPrtCSOHeader() = default;

KVOString KVOPrtCSOHeader::GetResourceFile(int level) {
  // Level 1 becomes level 0 in the base, which answers KVOPrtHeaderCSOInterface.
  static const KVOString own("KVOPrtCSOHeader");
  return level <= 0 ? own : KVOPrtHeaderCSOInterface::GetResourceFile(level - 1);
}
