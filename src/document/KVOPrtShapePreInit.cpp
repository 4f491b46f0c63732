#include "KVOPrtShapePreInit.h"

#include "KVOBaseUnknown_WR.h"
#include "KVODocument.h"
#include "KVOIPrdVisuPreInit.h"
#include "KVOIQXFastVisualization.h"
#include "KVOListVal.h"
#include "KVOZOLTServices.h"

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
  KVOZOLTServices services(GetImpl(0));
  KVOIQXFastVisualization_var fast(services.Document());
  if (!fast) return 0;
  return fast->LoadAndMapCache(KVOBaseUnknown_var(services.Container().get())) == S_OK ? 1 : 0;
}
