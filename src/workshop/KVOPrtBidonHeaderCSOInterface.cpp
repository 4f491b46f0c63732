/*
 * Supplies a command header that looks up its texts and other resources under the name
 * KVOPrtHeaderCSOInterface, while the rest of its behaviour stays that of the base header.
 */
#include "KVOPrtBidonHeaderCSOInterface.h"

KVO_IMPLEMENT_CLASS(KVOPrtBidonHeaderCSOInterface, Implementation, KVOCommandHeader)

KVOPrtBidonHeaderCSOInterface::KVOPrtBidonHeaderCSOInterface(const KVOString& name, const KVOString& library,
                                                             const KVOString& className, void* argument,
                                                             int state)
    : KVOCommandHeader(name, library, className, argument, state) {}

KVOPrtBidonHeaderCSOInterface::~KVOPrtBidonHeaderCSOInterface() = default;

KVOString KVOPrtBidonHeaderCSOInterface::GetResourceFile(int level) {
  // Level 0 or less gives this name; a higher level goes to the base one lower, so 2 reaches it as
  // 1.
  static const KVOString own("KVOPrtHeaderCSOInterface");
  return level <= 0 ? own : KVOCommandHeader::GetResourceFile(level - 1);
}

KVOString KVOPrtBidonHeaderCSOInterface::GetFW() {
  return KVO_FRAMEWORK;
}
