// The planes a part container makes for its part, their repair when their B-Rep went wrong, and the
// part's features forced to be computed again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "KVODocument.h"
#include "KVOError.h"
#include "KVOGeoBody.h"
#include "KVOGeoContainer.h"
#include "KVOIHYXPrivateFactory.h"
#include "KVOMfBRepClean.h"
#include "KVOMfModel.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartBuilder.h"
#include "KVOUlvaneServices.h"

namespace {
// The origin doubles as a zero-length direction in the refused cases below.
const KVOMathPoint kOrigin(0, 0, 0), kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

// Which axis the plane's result lies across: "x", "y" or "z", or "none" without a result.
std::string FlatAcross(KVOSpecFeature* plane) {
  // Reads only the first body of the result. A missing result, a first item that is not a
  // KVOGeoBody and a failing box all end up as "none".
  auto* body = plane->GetResult() ? dynamic_cast<KVOGeoBody*>(plane->GetResult()->GetImpl(0)) : nullptr;
  KVOMathBox box;
  if (!body || FAILED(body->GetBoundingBox(box))) return "none";
  const KVOMathPoint low = box.GetLow(), high = box.GetHigh();
  // Exact equality is intended: a plane through the origin along two axes has the same coordinate
  // at both ends of its box. The axes are tried in order, so a body flat in several directions
  // would report the first.
  if (low.x == high.x) return "x";
  if (low.y == high.y) return "y";
  if (low.z == high.z) return "z";
  return "not flat";
}

// The engine throws its error by pointer. Catching it here turns it into a test failure and lets
// the checks after the update still run.
void Update(KVOSpecFeature* f) {
  try {
    KVOMfUpdateEngine::Update(f);
  } catch (KVOError* error) {
    ADD_FAILURE() << "the update failed";
    error->Flush();
  }
}
}  // namespace

TEST(KVOIHYXPrivateFactory, APlaneIsMadeAcrossTheNormalOfItsGeometry) {
  KVOPartBuilder b;
  KVOIHYXPrivateFactory_var factory(b.Document()->FindContainer("KVOPrtCont"));
  ASSERT_TRUE(factory);
  struct Case {
    const char* name;
    KVOMathPlane geometry;
    const char* across;
  };
  // The normal is the cross product of the two directions: x by y gives z, y by z gives x and z by
  // x gives y.
  const Case cases[] = {{"xy-plane", {kOrigin, kX, kY}, "z"},
                        {"yz-plane", {kOrigin, kY, kZ}, "x"},
                        {"zx-plane", {kOrigin, kZ, kX}, "y"}};
  for (const Case& c : cases) {
    KVOISpecObject_var plane;
    ASSERT_EQ(S_OK, factory->CreatePlane(c.geometry, c.name, plane)) << c.name;
    KVOSpecFeature* made = KVOSpecFeature::From(plane.get());
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(c.name, made->GetAlias().str());
    EXPECT_TRUE(made->IsSubTypeOf("GSMPlane"));
    EXPECT_EQ(nullptr, made->GetFatherFeature()) << "the caller puts it in the part";
    // The new plane has no father, so it is put in the part before it is updated.
    ASSERT_EQ(S_OK, b.Part()->AddChild(plane.get(), 0));
    Update(made);
    EXPECT_EQ(c.across, FlatAcross(made)) << c.name;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Refused {
    const char* name;
    KVOMathPlane geometry;
  };
  // Each case breaks one condition: a name that is empty or null, directions that are parallel (x
  // and twice x), a direction of zero length, and an origin with a NaN coordinate although both
  // directions are good.
  const Refused refused[] = {{"", {kOrigin, kX, kY}},
                             {nullptr, {kOrigin, kX, kY}},
                             {"parallel", {kOrigin, kX, kX * 2}},
                             {"zero", {kOrigin, kOrigin, kY}},
                             {"not a number", {KVOMathPoint(nan, 0, 0), kX, kY}}};
  for (const Refused& c : refused) {
    KVOISpecObject_var plane;
    EXPECT_EQ(E_INVALIDARG, factory->CreatePlane(c.geometry, c.name, plane)) << (c.name ? c.name : "null");
    // A refusal must leave the output handle null as well as return an error.
    EXPECT_FALSE(plane);
  }
}

TEST(KVOMfBRepClean, ARestoredPlaneHasItsOneBodyOfItsNewGeometry) {
  KVOPartBuilder b;
  KVOSpecFeature* plane = b.Plane(b.Part(), "yz-plane", 0);
  Update(plane);
  // The alias says yz, but the geometry lies across z. The restore has to correct exactly this
  // mismatch, so the test checks it first.
  ASSERT_EQ("z", FlatAcross(plane)) << "made flat across z";
  // Keeps the tag rather than the pointer, because the restore deletes this body and a pointer to
  // it could not be used afterwards.
  const unsigned before = dynamic_cast<KVOGeoBody*>(plane->GetResult()->GetImpl(0))->GetTag();
  // A value the call never reports here, so the later check proves that status was written.
  int status = -1;
  ASSERT_EQ(S_OK,
            KVOMfBRepClean::RestoreRefPlane(static_cast<KVOISpecObject*>(plane), {kOrigin, kY, kZ}, status));
  EXPECT_EQ(1, status);
  EXPECT_EQ("x", FlatAcross(plane));
  EXPECT_TRUE(plane->GetFurtherResults().empty());
  EXPECT_EQ(nullptr, b.Document()->GetGeometricContainerImpl()->Find(before)) << "its body of before is gone";

  status = -1;
  // Both directions are y, so no plane is spanned. The refusal writes status 0 and keeps the
  // geometry restored above.
  EXPECT_EQ(E_INVALIDARG,
            KVOMfBRepClean::RestoreRefPlane(static_cast<KVOISpecObject*>(plane), {kOrigin, kY, kY}, status));
  EXPECT_EQ(0, status);
  EXPECT_EQ("x", FlatAcross(plane)) << "a geometry that spans no plane changes nothing";
  // A point is a valid feature but not a plane, so it is refused although the geometry passed with
  // it is good.
  KVOSpecFeature* point = b.Point(b.Set("Geometry", false), "Point.1", 1, 2, 3);
  EXPECT_EQ(E_INVALIDARG,
            KVOMfBRepClean::RestoreRefPlane(static_cast<KVOISpecObject*>(point), {kOrigin, kX, kY}, status));
  EXPECT_EQ(E_INVALIDARG, KVOMfBRepClean::RestoreRefPlane(nullptr, {kOrigin, kX, kY}, status));

  // Makes the plane's next computation fail on purpose. The arguments are valid this time, so the
  // result is E_FAIL from the update rather than E_INVALIDARG.
  plane->GetUpdateBehaviour() =
      KVOSpecFeature::UpdateBehaviour(KVOSpecFeature::UpdateBehaviour::Outcome::Failure, "no support");
  EXPECT_EQ(E_FAIL,
            KVOMfBRepClean::RestoreRefPlane(static_cast<KVOISpecObject*>(plane), {kOrigin, kZ, kX}, status));
  EXPECT_EQ(0, status);
}

TEST(KVOUlvaneServices, TheListedFeaturesOfThePartAreComputedAgainAtItsNextUpdate) {
  KVOPartBuilder b, other;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* point = b.Point(b.Set("Geometry", false), "Point.1", 1, 2, 3);
  KVOSpecFeature* elsewhere = other.Point(other.Set("Geometry", false), "Point.1", 0, 0, 0);
  Update(b.Part());
  Update(other.Part());
  // All three must start up to date, otherwise the checks for what was or was not marked would
  // prove nothing.
  ASSERT_TRUE(pad->IsUpToDate() && point->IsUpToDate() && elsewhere->IsUpToDate());
  KVOListValKVOBaseUnknown_var listed;
  for (KVOSpecFeature* f : {sketch, elsewhere})
    listed.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
  // A null entry in the list is passed over and does not make the call fail.
  listed.Append(KVOBaseUnknown_var());
  KVOBaseUnknown* container = b.Document()->FindContainer("KVOPrtCont");
  EXPECT_EQ(E_INVALIDARG, KVOUlvaneServices::KVOMechForcePartToNotUpToDateStatus(container, listed, 0));
  EXPECT_EQ(E_INVALIDARG, KVOUlvaneServices::KVOMechForcePartToNotUpToDateStatus(nullptr, listed, 1));
  // The list was the same valid one in both refused calls, so a sketch still up to date shows that
  // the arguments are checked before any marking.
  EXPECT_TRUE(sketch->IsUpToDate()) << "nothing marked on a refusal";
  ASSERT_EQ(S_OK, KVOUlvaneServices::KVOMechForcePartToNotUpToDateStatus(container, listed, 1));
  EXPECT_FALSE(sketch->IsUpToDate());
  // Only the sketch was listed. The mark spreads to Pad.1, which uses it, and up to the part,
  // while Point.1 uses neither and keeps its result.
  EXPECT_FALSE(pad->IsUpToDate()) << "what is built on it";
  EXPECT_FALSE(b.Part()->IsUpToDate()) << "and the part";
  EXPECT_TRUE(point->IsUpToDate()) << "the rest stays";
  EXPECT_TRUE(elsewhere->IsUpToDate()) << "another part's feature is passed over";
  Update(b.Part());
  EXPECT_TRUE(sketch->IsUpToDate() && pad->IsUpToDate() && b.Part()->IsUpToDate());
}
