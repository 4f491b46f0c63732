#pragma once
// A small part for the vis-properties tests, built of the modeler's own geometry types, and the test
// types TestFaceFeature (a B-Rep face feature), TestBrotherPlane (a plane) and TestShownSet (a set).
#include <memory>
#include <string>

#include "KVOEGeom3DVisProperties.h"
#include "KVOPartBuilder.h"
#include "KVOVisPropertiesValues.h"

// Declares the test types once per process.
void KVOPropertiesDeclareTestTypes();

template <class T>
T* PropertiesOf(KVOBaseUnknown* object) {
  KVOIVisProperties_var properties(object);
  return KVOImplAs<T>(properties.get());
}

KVOVisPropertiesValues Colour(unsigned r, unsigned g, unsigned b);
// The colour read, as "r,g,b", or "none".
std::string ColourText(const KVOVisPropertiesValues& values);

// The part: Body (PartBody) with Solid1 and a Body2 inside it; Set with Point1, Line1, Plane1,
// Special1 (a volume), Cloud1, CloudBody1 and Law1 (a shape nothing refines); an ordered Set OSet; a nested
// Set2 inside Set.
struct KVOPropertiesTestPart {
  KVOPropertiesTestPart();
  KVOPartBuilder builder;
  KVOSpecFeature* part;
  KVOSpecFeature* body;
  KVOSpecFeature* innerBody;
  KVOSpecFeature* solid;
  KVOSpecFeature* set;
  KVOSpecFeature* innerSet;
  KVOSpecFeature* orderedSet;
  KVOSpecFeature* point;
  KVOSpecFeature* line;
  KVOSpecFeature* plane;
  KVOSpecFeature* special;
  KVOSpecFeature* cloud;
  KVOSpecFeature* cloudBody;
  KVOSpecFeature* law;
};
