/*
 * Builds the path by delegation: it settles on a carrier feature, asks that carrier for its own
 * path and appends the element. The B-Rep interfaces name the carrier, with the element's father
 * as fallback.
 */
#include "BrepFeatPathElem.h"

#include "KVOError.h"
#include "KVOIBRepAccess.h"
#include "KVOIMfBRep.h"
#include "KVOIPathAccess.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOISlaveGeometry.h"
#include "KVOPathElement.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_EXTENSION(BrepFeatPathElem, CodeExtension, KVOMechFeatPath, "GeometricalSubElement")
KVO_TIE(KVOIPathAccess, BrepFeatPathElem)

KVOPathElement* BrepFeatPathElem::GetPath() {
  KVOBaseUnknown* element = GetImpl(0);
  KVOIMfBRep_var brep(element);
  KVOIBRepAccess_var access(element);
  KVOISpecObject_var carrier;
  if (brep || access) {
    // A B-Rep feature names what carries it; an access is carried by the feature whose result shows it.
    KVOTry {
      carrier = brep ? brep->GetCarryingFeature() : access->GetFeature();
    }
    KVOCatch(KVOError, error) {
      error->Flush();
      // With the carrier cleared, a failed query falls through to the father below.
      carrier = NULL_var;
    }
    KVOEndTry;
  }
  KVOISlaveGeometry_var slave(carrier.get());
  if (slave && slave->IsSlave()) {
    carrier = slave->GetMaster();
  } else {
    if (!carrier) carrier = KVOWoxObjectQueries::FatherOf(element);
    KVOISpecObject_var above = KVOWoxObjectQueries::FatherOf(carrier);
    // Climbs one level only: for shape bodies A in B in C, carrier A becomes B, not C.
    if (carrier && KVOIShapeFeatureBody_var(carrier) && KVOIShapeFeatureBody_var(above)) carrier = above;
  }
  KVOIPathAccess_var carrierPath(carrier.get());
  KVOPathElement* path = carrierPath ? carrierPath->GetPath() : nullptr;  // the caller's reference
  // Without a path from the carrier, nothing is appended and the caller gets null.
  if (path) path->AddChildElement(element);
  return path;
}
