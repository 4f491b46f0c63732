/*
 * Offers the inherited edge graphic properties on 3D elements through a precondition. Its rules
 * can only refuse, for solids, points and curves, and a spec object that matches none of them is
 * accepted.
 */
#include "KVOGeomEltEdgeGP.h"

#include "KVOGraphicPropertiesOffer.h"
#include "KVOIMfMonoDimResult.h"
#include "KVOPoint.h"
#include "KVOWoxObjectQueries.h"

using KVOWoxObjectQueries::Answers;

KVO_IMPLEMENT_EXTENSION(KVOGeomEltEdgeGP, DataExtension, KVOExtIEdgeGraphicProperties, "GeometricalElement3D")
KVO_TIE_CHAINED_IF(KVOIEdgeGraphicProperties, KVOGeomEltEdgeGP, KVOGeomEltEdgeGPPreCond)

int KVOGeomEltEdgeGPPreCond(KVOBaseUnknown* object, const IID* iid) {
  return KVOGraphicPropertiesOffer::OnSpecObject(
      object, iid, IID_KVOIEdgeGraphicProperties,
      {{KVOWoxObjectQueries::IsASolid, 0}, {Answers<KVOPoint>, 0}, {Answers<KVOIMfMonoDimResult>, 0}}, 1);
}
