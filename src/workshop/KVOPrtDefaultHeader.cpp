/*
 * Provides a command header that sets its availability for context kinds 8 and 16 during
 * construction and looks up resources under its own name first.
 */
#include "KVOPrtDefaultHeader.h"

KVO_IMPLEMENT_CLASS(KVOPrtDefaultHeader, Implementation, KVOCommandHeader)

KVOPrtDefaultHeader::KVOPrtDefaultHeader(const KVOString& name, const KVOString& library,
                                         const KVOString& className, void* argument, int state)
    : KVOCommandHeader(name, library, className, argument, state) {
  SetAvailability(ContextKind8, 1);
  SetAvailability(ContextKind16, 1);
}

KVOPrtDefaultHeader::~KVOPrtDefaultHeader() = default;

KVOString KVOPrtDefaultHeader::GetResourceFile(int level) {
  // A level above 0 goes to the base reduced by one, so 1 asks the base for its level 0.
  static const KVOString own("KVOPrtDefaultHeader");
  return level <= 0 ? own : KVOCommandHeader::GetResourceFile(level - 1);
}

KVOString KVOPrtDefaultHeader::GetFW() {
  return KVO_FRAMEWORK;
}
