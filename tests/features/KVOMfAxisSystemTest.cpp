// What an axis system tells: whether placements follow it, its kind, its axis and its planes.
#include <gtest/gtest.h>

#include "KVOIMf3DAxisSystem.h"
#include "KVOPartBuilder.h"

namespace {
// Tests one axis system through its interface, first with no attributes set and then with
// attributes written straight onto the feature. The interface reads the feature afresh at each
// call, so the same handle sees the new state, kind, origin and planes.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOIMf3DAxisSystem, AnAxisSystemGivesItsStateKindAxisAndPlanesByNumber) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Axis Systems", false);
  KVOSpecFeature *yz = b.Plane(set, "yz", 0), *zx = b.Plane(set, "zx", 0), *xy = b.Plane(set, "xy", 0);
  KVOSpecFeature* axes = b.Add(set, "AxisSystem", "Axis System.1");
  KVOIMf3DAxisSystem_var system(U(axes));
  ASSERT_TRUE(!!system);
  EXPECT_FALSE(KVOIMf3DAxisSystem_var(U(xy)));

  EXPECT_EQ(0, system->IsCurrent());
  int kind = -1;
  // Starting from -1 shows that the 1 was written by the call.
  EXPECT_EQ(S_OK, system->GetKind(kind));
  EXPECT_EQ(1, kind);
  KVOISpecObject_var plane;
  EXPECT_EQ(E_FAIL, system->GetPlane(1, plane));

  axes->SetIntegerAttr("Current", 1);
  axes->SetIntegerAttr("Kind", 0);
  axes->SetDoubleAttr("X", 5);
  axes->SetDoubleAttr("Z", -2);
  // The order of appending gives the numbers: yz is 1, zx is 2 and xy is 3.
  for (KVOSpecFeature* p : {yz, zx, xy}) axes->AppendFeatureAttr("Planes", p);
  EXPECT_EQ(1, system->IsCurrent());
  EXPECT_EQ(S_OK, system->GetKind(kind));
  EXPECT_EQ(0, kind);
  KVOMathAxis axis;
  EXPECT_EQ(S_OK, system->GetAxis(axis));
  EXPECT_EQ(KVOMathPoint(5, 0, -2), axis.origin);
  KVOMathPoint u, v, w;
  axis.GetDirections(u, v, w);
  EXPECT_EQ(KVOMathPoint(1, 0, 0), u);
  EXPECT_EQ(KVOMathPoint(0, 1, 0), v);
  EXPECT_EQ(KVOMathPoint(0, 0, -1), w);  // the third turned over

  struct Case {
    int number;
    HRESULT answer;
    KVOSpecFeature* plane;
  };
  const Case cases[] = {
      {1, S_OK, yz}, {2, S_OK, zx}, {3, S_OK, xy}, {0, E_INVALIDARG, nullptr}, {4, E_INVALIDARG, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.answer, system->GetPlane(c.number, plane)) << c.number;
    // The refused numbers must also clear the handle: at number 0 it still holds xy from number 3.
    EXPECT_EQ(c.plane, KVOSpecFeature::From(plane.get())) << c.number;
  }
  // A plane gone leaves the others their numbers.
  zx->remove(0);
  // Number 2 is in range but has no plane now, so the answer is E_FAIL, not the E_INVALIDARG given
  // to 0 and 4.
  EXPECT_EQ(E_FAIL, system->GetPlane(2, plane));
  EXPECT_EQ(S_OK, system->GetPlane(3, plane));
  EXPECT_EQ(xy, KVOSpecFeature::From(plane.get()));
}
