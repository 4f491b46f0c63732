/*
 * Designates an axis through its face: the face's feature and name identify an access of the axis
 * type.
 */
#include "KVOBRepDecodeAxis.h"

#include "KVOBRepDecode.h"
#include "KVOError.h"
#include "KVOGeoSurface.h"
#include "KVOIRSur.h"
#include "KVOSpecFeature.h"

KVOIBRepAccess_var KVOBRepDecodeAxis(KVOBaseUnknown* face) {
  KVOIRSur_var rsur(face);
  if (!rsur) return NULL_var;
  KVOBaseUnknown_var surface = rsur->GetGeometry();
  if (!KVOImplAs<KVOGeoSurface>(surface.get(), 0)) return NULL_var;
  KVOSpecFeature* f = nullptr;
  // A KVOError from GetFeature leaves f null, which KVOBRepAccessOfType answers with NULL_var.
  KVOTry {
    f = KVOSpecFeature::From(rsur->GetFeature().get());
  }
  KVOCatch(KVOError, e) {
    e->Flush();
  }
  KVOEndTry;
  return KVOBRepAccessOfType(f, rsur->GetFaceName(1).c_str(), "KVOAxisImpl");
}
