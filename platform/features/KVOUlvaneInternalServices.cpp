#include "KVOUlvaneInternalServices.h"

#include "KVOKind.h"
#include "KVOSpecFeature.h"

int KVOUlvaneInternalServices::IsASheetMetalPart(KVOBaseUnknown* tool) {
  KVOSpecFeature* f = KVOSpecFeature::From(tool);
  if (!f) return 0;
  for (KVOSpecFeature* child : f->GetChildren())
    if (child && child->IsSubTypeOf("SHM_NewRoot"_kind)) return 1;
  return 0;
}
