/*
 * Takes colours and opacities off the face nodes of a datum, and tells imported elements that keep
 * no link from everything else.
 */
#include "KVOGofBRepAttributeServices.h"

#include "KVOBrpObject.h"
#include "KVOError.h"
#include "KVOIBRepAccess.h"
#include "KVOIMf3DBehavior.h"
#include "KVOKind.h"
#include "KVOSpecFeature.h"

HRESULT KVOGofBRepAttributeServices::RemoveColorOnNodeIfFeatureIsADatum(KVOBaseUnknown* face,
                                                                        KVOBaseUnknown* feature, int type) {
  KVOIBRepAccess_var access(face);
  if (!access) return E_INVALIDARG;
  KVOListValKVOBaseUnknown_var cells;
  KVOISpecObject_var own;
  // The cells are read even when the caller gives the feature, so a face that cannot be resolved
  // fails before the datum test.
  KVOTry {
    if (!feature) own = access->GetFeature();
    access->GetCells(cells);
  }
  KVOCatch(KVOError, e) {
    e->Flush();
    return E_FAIL;
  }
  KVOEndTry;
  KVOIMf3DBehavior_var behaviour(feature ? feature : own.get());
  if (!behaviour || behaviour->IsADatum() != S_OK) return E_FAIL;
  // Cells without a node are skipped, and the answer is S_OK even when no node was found.
  for (int i = 1; i <= cells.Size(); ++i)
    if (KVOClassHandle<KVOBrpObject> node = KVOBrpObject::OfCell(cells[i].get()))
      node->ResetVisProperties(type, 0);
  return S_OK;
}

int KVOGofBRepAttributeServices::IsImportWithoutLink(KVOBaseUnknown* feature) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  // Null and features of another kind answer 0 as well, so 0 alone does not prove that a link
  // exists.
  if (!f || !f->IsSubTypeOf("MechanicalImport"_kind)) return 0;
  return f->GetFeatureAttr("Link") ? 0 : 1;
}
