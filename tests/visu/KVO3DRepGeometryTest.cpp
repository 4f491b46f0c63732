// What the reps of a part's cells draw, and the spheres reps fit round what they and their children draw.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOBody.h"
#include "KVOCell.h"
#include "KVOGeoCellVisu.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartBuilder.h"
#include "KVOSurfacicRep.h"

namespace {
std::vector<float> NormalOf(const KVOSurfacicRep& rep, int triangle) {
  const std::vector<float>& v = rep.GetVertices();
  const std::vector<int>& t = rep.GetTriangles();
  auto at = [&](int k, int axis) { return v[3 * t[3 * triangle + k] + axis]; };
  float u[3], w[3];
  for (int a = 0; a < 3; ++a) u[a] = at(1, a) - at(0, a), w[a] = at(2, a) - at(0, a);
  float n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
  const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  return {n[0] / length, n[1] / length, n[2] / length};
}
}  // namespace

// A pad of side 10 and length 20: each face is drawn where it lies, turned as its plane is.
TEST(KVOGeoCellVisu, AFaceIsDrawnAsTwoTrianglesOverItsRectangleTurnedAsItsPlane) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOMfUpdateEngine::Update(b.Part());
  struct Case {
    int face;
    std::vector<float> normal;
    int axis;
    float at;  // where the face lies along the axis
  };
  const Case cases[] = {
      {1, {1, 0, 0}, 0, 0},   {2, {1, 0, 0}, 0, 10}, {3, {0, -1, 0}, 1, 0},
      {4, {0, -1, 0}, 1, 10}, {5, {0, 0, 1}, 2, 0},  {6, {0, 0, 1}, 2, 20},
  };
  KVOBody_var body(pad->GetResult());
  ASSERT_TRUE(!!body);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    const std::string name = "Face:(F" + std::to_string(pad->GetId()) + ";" + std::to_string(c.face) + ")";
    KVOCell_var cell(body->FindCell(name.c_str()));
    ASSERT_TRUE(!!cell);
    KVOClassHandle<KVORep> rep(KVOGeoCellVisu::MakeCellRep(cell.get()));
    auto* face = dynamic_cast<KVOSurfacicRep*>(rep.get());
    ASSERT_TRUE(face);
    ASSERT_EQ(12u, face->GetVertices().size());
    ASSERT_EQ(6u, face->GetTriangles().size());
    EXPECT_EQ(c.normal, NormalOf(*face, 0));
    EXPECT_EQ(c.normal, NormalOf(*face, 1));
    for (size_t v = c.axis; v < face->GetVertices().size(); v += 3) EXPECT_EQ(c.at, face->GetVertices()[v]);
  }
  // Edges and vertices draw no triangles.
  const std::string edge = "Edge:(F" + std::to_string(pad->GetId()) + ";1)";
  KVOClassHandle<KVORep> line(KVOGeoCellVisu::MakeCellRep(KVOCell_var(body->FindCell(edge.c_str())).get()));
  EXPECT_FALSE(dynamic_cast<KVOSurfacicRep*>(line.get()));
}

TEST(KVO3DRep, ARepFitsItsSphereRoundWhatItDrawsAndWhatItsChildrenDrawWhereItPlacesThem) {
  const float segment[6] = {0, 0, 0, 4, 0, 0}, at[3] = {0, 3, 0};
  KVOClassHandle<KVO3DLineRep> line(new KVO3DLineRep(segment));
  KVOClassHandle<KVO3DPointRep> point(new KVO3DPointRep(at, 1));
  KVOClassHandle<KVO3DBagRep> inner(new KVO3DBagRep), outer(new KVO3DBagRep), empty(new KVO3DBagRep);
  inner->AddChild(line.get());
  inner->AddChild(point.get());
  inner->SetMatrix(KVO4x4Matrix({10, 0, 0}, {0, 0, 0}, {0, 0, 0}));
  outer->AddChild(inner.get());
  outer->AddChild(empty.get());
  outer->ComputeBoundingElement(1);
  struct Case {
    const char* what;
    KVORep* rep;
    std::vector<float> center;
    float radius;
  };
  const Case cases[] = {
      {"the line", line.get(), {2, 0, 0}, 2},
      {"the point", point.get(), {0, 3, 0}, 0},
      // At the middle of the box round the moved line (10 to 14 along x, -2 to 2 across) and the moved
      // point (10, 3), far enough to hold the point.
      {"the bag, round both as it places them", inner.get(), {12, 0.5f, 0}, std::sqrt(10.25f)},
      {"the bag above, round the moved one", outer.get(), {12, 0.5f, 0}, std::sqrt(10.25f)},
      {"a bag of nothing", empty.get(), {0, 0, 0}, -1},
  };
  for (const Case& c : cases) {
    const KVO3DBoundingSphere& sphere = c.rep->GetBoundingElement();
    const float* center = sphere.GetCenter();
    EXPECT_EQ(c.center, (std::vector<float>{center[0], center[1], center[2]})) << c.what;
    EXPECT_FLOAT_EQ(c.radius, sphere.GetRadius()) << c.what;
  }
  // Without the argument, the children's spheres are taken as they stand.
  point->SetBoundingElement(KVO3DBoundingSphere(at, 1));
  inner->ComputeBoundingElement(0);
  EXPECT_FLOAT_EQ(3.5f, inner->GetBoundingElement().GetRadius())
      << "the point's sphere, of radius 1, at (10, 3)";
  // An infinite child makes the bag infinite.
  KVO3DBoundingSphere infinite;
  infinite.SetInfinite();
  line->SetBoundingElement(infinite);
  inner->ComputeBoundingElement(0);
  EXPECT_TRUE(inner->GetBoundingElement().IsInfinite());
  outer->Empty();
  inner->Empty();
}

// The placement a dragged feature is previewed in: turned about an axis through a point, then moved.
TEST(KVO4x4Matrix, ARotationVectorTurnsAboutTheAxisThroughTheCentreBeforeTheTranslation) {
  const float quarter = static_cast<float>(std::acos(-1.0) / 2);
  struct Case {
    KVOMathPointf translation, rotation, center, point, expected;
  };
  const Case cases[] = {
      {{1, 2, 3}, {0, 0, 0}, {5, 5, 5}, {1, 0, 0}, {2, 2, 3}},        // no rotation: the translation
      {{0, 0, 0}, {0, 0, quarter}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},  // a quarter about z
      {{0, 0, 0}, {0, 0, quarter}, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}},  // about z through (1, 1)
      {{0, 0, 7}, {0, 0, quarter}, {1, 1, 0}, {1, 1, 0}, {1, 1, 7}},  // the centre only moves
      {{0, 0, 0}, {quarter, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1}},  // a quarter about x
  };
  for (const Case& c : cases) {
    const KVOMathPointf p = KVO4x4Matrix(c.translation, c.rotation, c.center).Apply(c.point);
    EXPECT_NEAR(c.expected.x, p.x, 1e-5);
    EXPECT_NEAR(c.expected.y, p.y, 1e-5);
    EXPECT_NEAR(c.expected.z, p.z, 1e-5);
  }
}
