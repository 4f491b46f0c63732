// Whether the isolate command may be offered for an object.
#include <gtest/gtest.h>

#include "KVOPartBuilder.h"
#include "KVOZukWorkshopServices.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOZukWorkshopServices, IsolationIsOfferedForIsolableFeaturesAndBrokenImports) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometry", false);
  KVOSpecFeature* linked = b.Add(set, "MechanicalImport", "Import.1");
  linked->SetStringAttr("SourceName", "Bracket");
  struct Case {
    KVOSpecFeature* feature;
    unsigned char available;
  };
  const Case cases[] = {
      {b.Point(set, "Point.1", 0, 0, 0), 1},
      {b.Add(set, "MechanicalImport", "Import.2"), 1},  // its link is broken
      {linked, 0},
      {b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1")), 0},
      {set, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.available, KVOZukWorkshopServices::IsIsolateAvailable(Unk(c.feature)))
        << c.feature->GetAlias().str();
  EXPECT_EQ(0, KVOZukWorkshopServices::IsIsolateAvailable(NULL_var));
}
