// Whether the isolate command may be offered for an object.
#include <gtest/gtest.h>

#include "KVOPartBuilder.h"
#include "KVOTestEnvironment.h"
#include "KVOZukWorkshopServices.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  // The cast to KVOISpecObject settles which base of the feature the pointer is converted through.
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOZukWorkshopServices, IsolationIsOfferedForIsolableFeaturesAndBrokenImports) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometry", false);
  KVOSpecFeature* linked = b.Add(set, "MechanicalImport", "Import.1");
  // This attribute alone separates the two imports: Import.1 names a source and can't be isolated,
  // while Import.2 has none and can.
  linked->SetStringAttr("SourceName", "Bracket");
  struct Case {
    KVOSpecFeature* feature;
    unsigned char available;
  };
  // The features are built while the table is filled; the pad needs its sketch first, so that is
  // made inside the call.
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
  // A null object is answered with 0.
  EXPECT_EQ(0, KVOZukWorkshopServices::IsIsolateAvailable(NULL_var));
}

// The modeler's binding of the part's command availability is what gives the list of refused objects.
TEST(KVOZukWorkshopServices, WithoutThePartsCommandAvailabilityNothingIsIsolable) {
  KVOTestWithoutBinding unbound("KVOICmdAvailabilityMng");
  // Without a binding to remove, the 0 below would prove nothing about it, so the test stops here.
  ASSERT_TRUE(unbound.Found());
  KVOPartBuilder b;
  // The same kind of point gets 1 in the test above, so only the removed binding can explain the
  // 0.
  KVOSpecFeature* point = b.Point(b.Set("Geometry", false), "Point.1", 0, 0, 0);
  EXPECT_EQ(0, KVOZukWorkshopServices::IsIsolateAvailable(Unk(point)))
      << "isolable where the part answers its command availability (see above)";
}

TEST(KVOZukWorkshopServices, TheBRepEditionFlagKeepsWhatWasSet) {
  EXPECT_EQ(0, KVOZukWorkshopServices::IsBRepEdition()) << "off at load";
  KVOZukWorkshopServices::SetBRepEdition(1);
  EXPECT_EQ(1, KVOZukWorkshopServices::IsBRepEdition());
  EXPECT_EQ(1, KVOZukWorkshopServices::_BRepEdition);
  // The direct write shows that the getter reads this variable and keeps no copy; it also leaves
  // the flag off again.
  KVOZukWorkshopServices::_BRepEdition = 0;  // other libraries set it directly
  EXPECT_EQ(0, KVOZukWorkshopServices::IsBRepEdition());
}
