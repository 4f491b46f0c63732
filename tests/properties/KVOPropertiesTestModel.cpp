/*
 * Supplies the model on which the vis-properties tests run. The fixture's constructor first makes
 * the extra feature types known to the catalogue, then builds the part through the builder it
 * owns, keeping plain pointers to the features. The type declaration has to come first, and
 * repeats cost nothing once it has succeeded in the process. Two colour helpers turn a colour into
 * a property value and back into text.
 */
#include "KVOPropertiesTestModel.h"

#include <gtest/gtest.h>

#include <fstream>

#include "KVOFeatureCatalog.h"
#include "KVOTestEnvironment.h"

void KVOPropertiesDeclareTestTypes() {
  static bool done = false;
  if (done) return;
  std::string error;
  // A failed assertion returns from here with done still false, so the next caller tries again.
  ASSERT_TRUE(KVOFeatureCatalog::LoadStandard(error)) << error;
  const std::string path = KVOTestTempDir() + "/PropertiesTest.feat";
  // A B-Rep face feature; a plane drawn after a brother it names; a set whose envelope shows what a
  // test gives it.
  std::ofstream(path)
      << "TestFaceFeature : FeatureRSUR\nTestBrotherPlane : GSMPlane\nTestShownSet : HYXTool\n";
  // The temporary stream was destroyed at the end of its statement, so the file is closed and
  // complete when it is read.
  ASSERT_TRUE(KVOFeatureCatalog::Load(path, error)) << error;
  done = true;
}

KVOVisPropertiesValues Colour(unsigned r, unsigned g, unsigned b) {
  KVOVisPropertiesValues v;
  v.SetColor(r, g, b, 0);
  return v;
}

std::string ColourText(const KVOVisPropertiesValues& values) {
  unsigned r = 0, g = 0, b = 0;
  if (FAILED(values.GetColor(r, g, b))) return "none";
  return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

KVOPropertiesTestPart::KVOPropertiesTestPart() {
  KVOPropertiesDeclareTestTypes();
  part = builder.Part();
  body = builder.MainBody();
  solid = builder.Add(body, "GSMSolid", "Solid1");
  innerBody = builder.Add(body, "MechanicalTool", "Body2");
  set = builder.Set("Set", false);
  point = builder.Add(set, "GSMPoint", "Point1");
  line = builder.Add(set, "GSMLine", "Line1");
  plane = builder.Add(set, "GSMPlane", "Plane1");
  special = builder.Add(set, "GSMVolume", "Special1");
  cloud = builder.Add(set, "CloudOfPoints", "Cloud1");
  cloudBody = builder.Add(set, "CloudBody", "CloudBody1");
  law = builder.Add(set, "HYXLaw", "Law1");
  innerSet = builder.Set("Set2", false, set);
  orderedSet = builder.Set("OSet", true);
}
