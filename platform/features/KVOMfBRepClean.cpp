#include "KVOMfBRepClean.h"

#include "KVOError.h"
#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOMfPlaneGeometry.h"
#include "KVOMfUpdateEngine.h"
#include "KVOSpecFeature.h"

HRESULT KVOMfBRepClean::RestoreRefPlane(KVOBaseUnknown* plane, const KVOMathPlane& geometry, int& status) {
  status = 0;
  KVOSpecFeature* f = KVOSpecFeature::From(plane);
  if (!f || !f->IsSubTypeOf("GSMPlane"_kind) || !KVOMfModel::GeometryOf(f) ||
      !KVOMfPlaneGeometry::Set(f, geometry))
    return E_INVALIDARG;
  // Computed again from its new geometry: the update replaces whatever bodies it had by its one result.
  f->MarkOutOfDate();
  try {
    KVOMfUpdateEngine::Update(f);
  } catch (KVOError* error) {
    error->Flush();
    return E_FAIL;
  }
  status = f->GetResult() && f->GetFurtherResults().empty() ? 1 : 0;
  return status ? S_OK : E_FAIL;
}
