/*
 * Adds one to the part's change counter; a part without the attribute counts from 0, so it stores
 * 1.
 */
#include "KVOMfPartGraphicModification.h"

#include "KVOKind.h"
#include "KVOSpecFeature.h"

HRESULT KVOMfPartGraphicModification(KVOBaseUnknown* part) {
  KVOSpecFeature* f = KVOSpecFeature::From(part);
  if (!f || !f->IsSubTypeOf("MechanicalPart"_kind)) return E_INVALIDARG;
  return f->SetIntegerAttr("GraphicModification", f->GetIntegerAttr("GraphicModification", 0) + 1);
}
