/*
 * Offers the mesh graphic properties on an object only when the precondition holds: that very
 * interface is asked for and the object answers KVOIRSur.
 */
#include "KVOBrpObjMeshProperty.h"

#include "KVOIRSur.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_EXTENSION(KVOBrpObjMeshProperty, DataExtension, KVOExtIMeshGraphicProperties, "KVORSurImpl")
KVO_TIE_CHAINED_IF(KVOIMeshGraphicProperties, KVOBrpObjMeshProperty, BrpObjectMeshGraphicPrecond)

int BrpObjectMeshGraphicPrecond(KVOBaseUnknown* object, const IID* iid) {
  if (!iid || !(*iid == IID_KVOIMeshGraphicProperties)) return 0;
  return KVOWoxObjectQueries::Answers<KVOIRSur>(object) ? 1 : 0;
}
