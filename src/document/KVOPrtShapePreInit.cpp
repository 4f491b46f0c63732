#include "KVOPrtShapePreInit.h"

#include "KVOBaseUnknown_WR.h"
#include "KVOIPrdVisuPreInit.h"
#include "KVOListVal.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtShapePreInit, CodeExtension, KVOBaseUnknown, "MechanicalPart")
KVO_TIE(KVOIPrdVisuPreInit, KVOPrtShapePreInit)

namespace {
// The parts already pre-initialised, followed weakly; a code extension keeps no state of its own. Freed
// when the library is unloaded, as nothing outside it holds the list.
KVOListVal<KVOBaseUnknown_WR>& DoneParts() {
  static KVOListVal<KVOBaseUnknown_WR> parts;
  return parts;
}
}  // namespace

int KVOPrtShapePreInit::PreInit(int) {
  KVOBaseUnknown_WR part(GetImpl(0));
  auto& done = DoneParts();
  if (done.Locate(part)) return 1;
  for (int i = done.Size(); i >= 1; --i)
    if (done[i].IsNull()) done.RemovePosition(i);
  done.Append(part);
  // Loading the cached graphic stream is the document's fast visualisation, which no document
  // answers yet: nothing was loaded.
  return 0;
}
