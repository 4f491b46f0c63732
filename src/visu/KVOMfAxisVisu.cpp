/*
 * Builds the axis rep from the line and a bounding box that gives its extent. The box comes from
 * the body result of the carrying feature; when a link of that chain is missing, the box stays as
 * constructed and the rep is built all the same.
 */
#include "KVOMfAxisVisu.h"

#include "KVOAxisImplVisu.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMfBRep.h"
#include "KVOLine.h"

KVO_IMPLEMENT_EXTENSION(KVOMfAxisVisu, DataExtension, KVOExtIVisu, "FeatureAXIS")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOMfAxisVisu)

KVORep* KVOMfAxisVisu::BuildRep() {
  KVOLine_var line(GetVisuObject());
  if (!line) return nullptr;
  KVOMathBox extent;
  if (KVOIMfBRep_var brep(GetVisuObject()); brep) {
    KVOISpecObject_var carrier = brep->GetCarryingFeature();
    if (KVOIGeometricalElement_var element(carrier.get()); element)
      if (KVOGeometry_var result(element->GetBodyResult()); result) result->GetBoundingBox(extent);
  }
  return KVOAxisImplVisu::BuildAxisRep(*line, extent);
}
