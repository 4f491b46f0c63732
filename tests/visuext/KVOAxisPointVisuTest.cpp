// Reps of axes and extremities: a long line through an axis, as long as the diagonal of the geometry
// it belongs to, and a point symbol at an extremity.
#include <gtest/gtest.h>

#include <cmath>

#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOBRepDecode.h"
#include "KVOBRepDecodeAxis.h"
#include "KVOBRepDecodeExtremity.h"
#include "KVOBody.h"
#include "KVOFeatureCatalog.h"
#include "KVOGeoBody.h"
#include "KVOGeoContainer.h"
#include "KVOGeoSurface.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIGeometricalElement.h"
#include "KVOMfModel.h"
#include "KVOObject.h"
#include "KVOVisuTestModel.h"

namespace {
// A fillet whose round faces are cylinders of radius 2.5 about the vertical through (2.5, 2.5).
struct Rounds {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* fillet = b.Add(b.MainBody(), "Fillet", "Fillet.1");
  Rounds() {
    KVOMfModel::SetMainInput(fillet, pad);
    b.SetCurrent(fillet);
    b.Part()->Update();
  }
  std::string FaceName(int n) const {
    return "Face:(F" + std::to_string(fillet->GetId()) + ";" + std::to_string(n) + ")";
  }
  KVOIBRepAccess_var Face(int n) {
    KVOBody_var body(fillet->GetResult());
    return KVOBRepDecode(body->FindCell(FaceName(n).c_str()), KVOIGeometricalElement_var(Unk(fillet)).get());
  }
  // An axis feature placed at origin along direction; under carrier when given.
  KVOSpecFeature* Axis(KVOSpecFeature* father, KVOMathPoint origin, KVOMathPoint direction) {
    KVOSpecFeature* axis = b.Add(father, "FeatureAXIS", "Axis");
    axis->SetDoubleAttr("X", origin.x), axis->SetDoubleAttr("Y", origin.y),
        axis->SetDoubleAttr("Z", origin.z);
    axis->SetDoubleAttr("DX", direction.x), axis->SetDoubleAttr("DY", direction.y);
    axis->SetDoubleAttr("DZ", direction.z);
    return axis;
  }
};

KVORep* RepOf(KVOBaseUnknown* object) {
  KVOI3DGeoVisu_var visu(object);
  return visu ? visu->GiveRep() : nullptr;
}

void ExpectLine(KVORep* rep, KVOMathPoint from, KVOMathPoint to) {
  auto* line = dynamic_cast<KVO3DLineRep*>(rep);
  ASSERT_NE(nullptr, line);
  const float* p = line->GetPoints();
  const double expected[6] = {from.x, from.y, from.z, to.x, to.y, to.z};
  // Computed in double, kept in single precision.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(expected[i], p[i], std::fabs(expected[i]) * 1e-6 + 1e-5) << i;
  EXPECT_EQ(254, line->GetColorIndex());
  EXPECT_EQ(3, line->GetThickness());
  EXPECT_TRUE(line->GetBoundingElement().IsInfinite());
}
}  // namespace

TEST(KVOAxisVisu, TheLineReachesHalfTheDiagonalOfWhatTheAxisBelongsToOnEachSide) {
  Rounds r;
  KVOSpecFeature* set = r.b.Set("Set.1", false);
  // A carrier whose result is a segment of length 10 along x: its box has a diagonal of 10.
  KVOSpecFeature* carrier = r.b.Add(set, "GSMAxis", "Carrier");
  carrier->SetDoubleAttr("Length", 10.0);
  KVOSpecFeature* carried = r.Axis(carrier, {1, 1, 1}, {0, 0, 1});
  KVOSpecFeature* free = r.Axis(set, {1, 2, 3}, {0, 1, 0});
  // A carrier without a result (a deactivated pad standing on nothing): its box stays empty.
  KVOSpecFeature* emptyCarrier = r.b.Pad(r.b.Body("Body.2"), "Pad.Off", nullptr);
  emptyCarrier->SetActiveFlag(false);
  KVOSpecFeature* unmeasured = r.Axis(emptyCarrier, {0, 0, 0}, {1, 0, 0});
  r.b.Part()->Update();
  KVOIBRepAccess_var face = r.Face(1);
  ASSERT_TRUE(!!face);
  KVOIBRepAccess_var axis = KVOBRepDecodeAxis(face.get());
  const double h = 2.5 * std::sqrt(3.0);  // half the diagonal of the cylinder's box, 5 on each side
  const double far = 1000000.0;
  struct Case {
    const char* what;
    KVOBaseUnknown* object;
    KVOMathPoint from, to;
  };
  const Case cases[] = {
      {"the axis of a round face", axis.get(), {2.5, 2.5, -h}, {2.5, 2.5, h}},
      {"an axis feature carried by a feature", Unk(carried), {1, 1, -4}, {1, 1, 6}},
      {"an axis feature nothing carries", Unk(free), {1, 2 - far, 3}, {1, 2 + far, 3}},
      {"an axis feature whose carrier has no result", Unk(unmeasured), {-far, 0, 0}, {far, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectLine(RepOf(c.object), c.from, c.to);
  }
}

TEST(KVOPointImplVisu, AnExtremityIsAPointSymbolAtItsPoint) {
  Rounds r;
  auto* body = dynamic_cast<KVOGeoBody*>(r.fillet->GetResult()->GetImpl(0));
  ASSERT_NE(nullptr, body);
  KVOGeoContainer* geo = r.b.Document()->GetGeometricContainerImpl();
  geo->CreateCell(body, 2, r.FaceName(11), "Cone", KVOMathBox(),
                  geo->CreateSurface(KVOGeoSurface::Cone, {5, 6, 7}, {0, 0, 1}, 0.5));
  KVOIBRepAccess_var extremity = KVOBRepDecodeExtremity(r.Face(11).get());
  ASSERT_TRUE(!!extremity);
  auto* point = dynamic_cast<KVO3DPointRep*>(RepOf(extremity.get()));
  ASSERT_NE(nullptr, point);
  EXPECT_EQ(5.0f, point->GetPoint()[0]);
  EXPECT_EQ(6.0f, point->GetPoint()[1]);
  EXPECT_EQ(7.0f, point->GetPoint()[2]);
  EXPECT_EQ(1, point->GetSymbol());
  EXPECT_EQ(254, point->GetColorIndex());
}

TEST(KVOAxisVisu, WhatIsNoLineOrNoPointGetsNoRep) {
  // The catalog declares these types under their bases: met first here, they would be roots, and the
  // catalog would refuse them for the rest of the process.
  std::string error;
  ASSERT_TRUE(KVOFeatureCatalog::LoadStandard(error)) << error;
  // Of the extended types, but no feature: no line, no point.
  for (const char* type : {"KVOAxisImpl", "FeatureAXIS", "KVOExtremityImpl"}) {
    KVOClassHandle<KVOObject> object(new KVOObject(type));
    KVOI3DGeoVisu_var visu(object.get());
    ASSERT_TRUE(!!visu) << type;
    EXPECT_EQ(nullptr, visu->GiveRep()) << type;
  }
}
