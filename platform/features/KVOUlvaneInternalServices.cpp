/*
 * Looks among a tool's direct children for a sheet-metal root, and checks or creates the body that
 * a part's MainBody attribute points to.
 */
#include "KVOUlvaneInternalServices.h"

#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

int KVOUlvaneInternalServices::IsASheetMetalPart(KVOBaseUnknown* tool) {
  KVOSpecFeature* f = KVOSpecFeature::From(tool);
  if (!f) return 0;
  for (KVOSpecFeature* child : f->GetChildren())
    if (child && child->IsSubTypeOf("SHM_NewRoot"_kind)) return 1;
  return 0;
}

namespace {
KVOSpecFeature* PartOf(KVOBaseUnknown* part) {
  KVOSpecFeature* f = KVOSpecFeature::From(part);
  return f && f->IsSubTypeOf("MechanicalPart"_kind) ? f : nullptr;
}
}  // namespace

HRESULT KVOUlvaneInternalServices::CheckShapeRepOnPart(KVOBaseUnknown* part) {
  KVOSpecFeature* p = PartOf(part);
  if (!p) return E_INVALIDARG;
  KVOSpecFeature* main = p->GetFeatureAttr("MainBody");
  // A MainBody that lies under another father, or is no body, counts as lacking, just like an
  // empty attribute.
  return main && main->GetFatherFeature() == p && KVOMfModel::IsBody(main) ? S_OK : E_FAIL;
}

HRESULT KVOUlvaneInternalServices::AddAShapeRep(KVOBaseUnknown* part) {
  HRESULT check = CheckShapeRepOnPart(part);
  // Only E_FAIL goes on to create a body; it also means that part passed PartOf, so p below is not
  // null.
  if (check != E_FAIL) return check == S_OK ? S_FALSE : check;
  KVOSpecFeature* p = PartOf(part);
  KVOSpecFeature* body = KVOMfModel::CreateFeature(p, "MechanicalTool", "PartBody");
  return body ? p->SetFeatureAttr("MainBody", body) : E_FAIL;
}
