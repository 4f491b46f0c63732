/*
 * Offers the inherited lineic graphic properties on 3D elements through a precondition. A line, a
 * curve result or a plane is accepted and anything else refused; since all rules answer 1, their
 * order does not matter.
 */
#include "KVOGeomEltLineicGP.h"

#include "KVOGraphicPropertiesOffer.h"
#include "KVOIMfMonoDimResult.h"
#include "KVOLine.h"
#include "KVOPlane.h"
#include "KVOWoxObjectQueries.h"

using KVOWoxObjectQueries::Answers;

KVO_IMPLEMENT_EXTENSION(KVOGeomEltLineicGP, DataExtension, KVOExtILineicGraphicProperties,
                        "GeometricalElement3D")
KVO_TIE_CHAINED_IF(KVOILineicGraphicProperties, KVOGeomEltLineicGP, KVOGeomEltLineicGPPreCond)

int KVOGeomEltLineicGPPreCond(KVOBaseUnknown* object, const IID* iid) {
  return KVOGraphicPropertiesOffer::OnSpecObject(
      object, iid, IID_KVOILineicGraphicProperties,
      {{Answers<KVOLine>, 1}, {Answers<KVOIMfMonoDimResult>, 1}, {Answers<KVOPlane>, 1}}, 0);
}
