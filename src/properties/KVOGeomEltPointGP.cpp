/*
 * Offers the inherited point graphic properties on 3D elements through a precondition. A point, a
 * cloud or a zero-dimensional result is accepted and anything else refused; since all rules answer
 * 1, their order does not matter.
 */
#include "KVOGeomEltPointGP.h"

#include "KVOCloudOfPoints.h"
#include "KVOGraphicPropertiesOffer.h"
#include "KVOIMfZeroDimResult.h"
#include "KVOPoint.h"
#include "KVOWoxObjectQueries.h"

using KVOWoxObjectQueries::Answers;

KVO_IMPLEMENT_EXTENSION(KVOGeomEltPointGP, DataExtension, KVOExtIPointGraphicProperties,
                        "GeometricalElement3D")
KVO_TIE_CHAINED_IF(KVOIPointGraphicProperties, KVOGeomEltPointGP, KVOGeomEltPointGPPreCond)

int KVOGeomEltPointGPPreCond(KVOBaseUnknown* object, const IID* iid) {
  return KVOGraphicPropertiesOffer::OnSpecObject(
      object, iid, IID_KVOIPointGraphicProperties,
      {{Answers<KVOPoint>, 1}, {Answers<KVOCloudOfPoints>, 1}, {Answers<KVOIMfZeroDimResult>, 1}}, 0);
}
