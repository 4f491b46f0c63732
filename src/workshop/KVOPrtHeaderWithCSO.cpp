/*
 * Makes a command header available by comparing the size of the selection set with a minimum fixed
 * at construction; the kind of the objects plays no part.
 */
#include "KVOPrtHeaderWithCSO.h"

#include "KVOCSO.h"

// Its meta-description names the plain header as its base.
KVO_IMPLEMENT_CLASS(KVOPrtHeaderWithCSO, Implementation, KVOCommandHeader)

KVOPrtHeaderWithCSO::KVOPrtHeaderWithCSO(const KVOString& name, const KVOString& library,
                                         const KVOString& className, void* argument, int minimumCount)
    : KVOCommandHeaderWithCSO(name, library, className, argument, 1), _minimumCount(minimumCount) {}

KVOPrtHeaderWithCSO::~KVOPrtHeaderWithCSO() = default;

KVOString KVOPrtHeaderWithCSO::GetResourceFile(int level) {
  static const KVOString own("KVOPrtHeaderWithCSO");
  // Continues in the plain header, the base its meta-description names, and not in the C++ base.
  return level <= 0 ? own : KVOCommandHeader::GetResourceFile(level - 1);
}

KVOString KVOPrtHeaderWithCSO::GetFW() {
  return KVO_FRAMEWORK;
}

void KVOPrtHeaderWithCSO::CheckSelection(KVOCSO* selection) {
  // With a minimum of 2, one object is too few and two are enough.
  if (selection && selection->GetSize() >= _minimumCount)
    BecomeAvailable();
  else
    BecomeUnavailable();
}
