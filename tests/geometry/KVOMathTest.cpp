// Vectors, boxes, transformations and axes as the selection filters and the drag preview use them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KVOMathAxis.h"
#include "KVOMathBox.h"
#include "KVOMathTransformation.h"
#include "KVOMathVector.h"

namespace {
// Checks the vector, box, plane, transformation and axis types against small values that can be
// worked out by hand. Exact comparison is used where the arithmetic is exact, and a tolerance
// where rotations, angles or square roots bring rounding in. Operations that can fail are also
// checked for leaving their object or output argument as it was. Pi is derived from acos(-1),
// which avoids relying on a non-standard macro.
const double kPi = std::acos(-1.0);

void ExpectNear(const KVOMathPoint& a, const KVOMathPoint& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}
}  // namespace

TEST(KVOMathVector, ParallelismAndAnglesHoldEitherWayAndForTheZeroVector) {
  struct Case {
    KVOMathVector a, b;
    int parallel;
    double angle;
  };
  // Opposite vectors count as parallel although their angle is pi, a deviation of 1e-12 is still
  // within the parallelism tolerance, and the zero vector is parallel to another one at angle 0.
  const Case cases[] = {
      {{1, 0, 0}, {2, 0, 0}, 1, 0},         {{1, 0, 0}, {-3, 0, 0}, 1, kPi},
      {{1, 0, 0}, {0, 1, 0}, 0, kPi / 2},   {{1, 1, 0}, {1, 0, 0}, 0, kPi / 4},
      {{1, 0, 0}, {1, 1e-12, 0}, 1, 1e-12}, {{0, 0, 0}, {1, 0, 0}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << "," << c.a.z << " / " << c.b.x << ","
                                    << c.b.y);
    EXPECT_EQ(c.parallel, c.a.IsParallel(c.b));
    EXPECT_EQ(c.parallel, c.b.IsParallel(c.a));
    EXPECT_NEAR(c.angle, c.a.AngleTo(c.b), 1e-12);
  }
  EXPECT_EQ(KVOMathVector(0, 0, 1), KVOMathVector(1, 0, 0).Cross(KVOMathVector(0, 1, 0)));
  EXPECT_EQ(3.0, KVOMathVector(1, 1, 1).Dot(KVOMathVector(1, 1, 1)));
}

TEST(KVOMathVector, AZeroVectorCannotBeNormalised) {
  KVOMathVector v(3, 0, 4);
  // The length is sqrt(9 + 16) = 5, so x becomes 3 / 5 = 0.6.
  EXPECT_EQ(S_OK, v.Normalize());
  EXPECT_NEAR(1.0, v.Norm(), 1e-12);
  EXPECT_NEAR(0.6, v.x, 1e-12);
  KVOMathVector zero;
  // A zero length cannot be divided by: the call fails and the vector stays zero.
  EXPECT_EQ(E_FAIL, zero.Normalize());
  EXPECT_EQ(KVOMathVector(), zero);
}

TEST(KVOMathBox, PlanesBoxesAndPointsAgainstABox) {
  const KVOMathBox unit({0, 0, 0}, {1, 1, 1});
  const KVOMathBox empty;
  KVOMathPoint corners[8];
  ASSERT_TRUE(unit.GetCorners(corners));
  EXPECT_EQ(KVOMathPoint(0, 0, 0), corners[0]);
  EXPECT_EQ(KVOMathPoint(1, 0, 0), corners[1]);
  // Corner 0 is the low end, corner 1 differs from it in x, and corner 7 is the opposite end.
  EXPECT_EQ(KVOMathPoint(1, 1, 1), corners[7]);
  EXPECT_FALSE(empty.GetCorners(corners));

  struct PlaneCase {
    double z;
    int meets;
  };
  // The box spans z from 0 to 1: a horizontal plane at 0.5 cuts it, one at 1.0 touches its top
  // face and counts as meeting, and those at 2.0 and -0.1 miss.
  for (const PlaneCase& c : {PlaneCase{0.5, 1}, PlaneCase{1.0, 1}, PlaneCase{2.0, 0}, PlaneCase{-0.1, 0}}) {
    SCOPED_TRACE(c.z);
    EXPECT_EQ(c.meets, unit.IsIntersecting(KVOMathPlane({0, 0, c.z}, {1, 0, 0}, {0, 1, 0})));
  }
  // A slanted plane through one corner only touches it.
  EXPECT_EQ(1, unit.IsIntersecting(KVOMathPlane({1, 1, 1}, {1, -1, 0}, {1, 0, -1})));
  EXPECT_EQ(0, empty.IsIntersecting(KVOMathPlane()));

  // Leaves a gap of 0.1 along x, which the tolerance of 0.2 bridges from either side. An empty box
  // meets nothing, even with a tolerance of 10.
  const KVOMathBox apart({1.1, 0, 0}, {2, 1, 1});
  EXPECT_EQ(0, unit.IsIntersecting(apart));
  EXPECT_EQ(1, unit.IsIntersecting(apart, 0.2));
  EXPECT_EQ(1, apart.IsIntersecting(unit, 0.2));
  EXPECT_EQ(0, unit.IsIntersecting(empty, 10));

  EXPECT_DOUBLE_EQ(0.0, unit.SquareDistanceTo({0.5, 0.5, 0.5}));
  EXPECT_DOUBLE_EQ(1.0, unit.SquareDistanceTo({2, 0.5, 0}));
  // The point lies 1 outside the box on each axis, so the squared distance is 1 + 1 + 1 = 3.
  // Points inside give 0, and an empty box is infinitely far away.
  EXPECT_DOUBLE_EQ(3.0, unit.SquareDistanceTo({-1, -1, 2}));
  EXPECT_EQ(std::numeric_limits<double>::infinity(), empty.SquareDistanceTo({0, 0, 0}));
}

TEST(KVOMathTransformation, TheInverseUndoesAMoveAndASingularMatrixHasNone) {
  // The right-hand factor applies first, so this rotates about z and then translates.
  const KVOMathTransformation move =
      KVOMathTransformation::Translation({1, 2, 3}) * KVOMathTransformation::Rotation({0, 0, 1}, 0.3);
  KVOMathTransformation back;
  ASSERT_EQ(S_OK, move.Inverse(back));
  ExpectNear(KVOMathPoint(4, -5, 6), back.Apply(move.Apply({4, -5, 6})));
  // Compares the product with the identity: (i == j) is 1 on the diagonal and 0 elsewhere, and the
  // translation must vanish.
  EXPECT_TRUE([&] {
    KVOMathTransformation both = back * move;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        if (std::fabs(both.m[i][j] - (i == j)) > 1e-12) return false;
    return both.t.Norm() < 1e-12;
  }());

  KVOMathTransformation flat;
  // A default transformation is the identity; clearing this entry flattens z, so the determinant
  // is 0.
  flat.m[2][2] = 0;
  // Starts from a recognisable value to show that a failed inversion does not write to its output.
  KVOMathTransformation untouched = KVOMathTransformation::Translation({7, 7, 7});
  EXPECT_EQ(E_FAIL, flat.Inverse(untouched));
  EXPECT_EQ(KVOMathPoint(7, 7, 7), untouched.t);
}

TEST(KVOMathTransformation, APlaneMovesItsOriginAndTurnsItsDirections) {
  const KVOMathPlane xy({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const KVOMathPlane moved = KVOMathTransformation::Translation({0, 0, 5}).Apply(xy);
  EXPECT_EQ(KVOMathPoint(0, 0, 5), moved.origin);
  EXPECT_EQ(xy.first, moved.first);
  // A quarter turn about x takes the second direction (0, 1, 0) to (0, 0, 1), and the normal (0,
  // 0, 1) to (0, -1, 0).
  const KVOMathPlane turned = KVOMathTransformation::Rotation({1, 0, 0}, kPi / 2).Apply(xy);
  ExpectNear(KVOMathPoint(0, 0, 1), turned.second);
  ExpectNear(KVOMathPoint(0, -1, 0), turned.GetNormal());
}

TEST(KVOMathAxis, DirectionsThatDoNotSpanSpaceAreRefused) {
  KVOMathAxis axis;
  struct Case {
    KVOMathPoint u, v, w;
    HRESULT hr;
  };
  // In the third row w = u + v, and in the fourth v is zero, so neither set spans space.
  const Case cases[] = {
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, S_OK},
      {{2, 0, 0}, {1, 1, 0}, {0, 0, 3}, S_OK},  // not orthonormal, yet spanning
      {{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, E_FAIL},
      {{1, 0, 0}, {0, 0, 0}, {0, 0, 1}, E_FAIL},
  };
  for (const Case& c : cases) {
    // The axis is carried from case to case, so a refused call must leave the last accepted
    // directions: (2, 0, 0) and (0, 0, 3) for the two failing rows.
    KVOMathAxis before = axis;
    EXPECT_EQ(c.hr, axis.SetDirections(c.u, c.v, c.w));
    KVOMathPoint u, v, w;
    axis.GetDirections(u, v, w);
    EXPECT_EQ(c.hr == S_OK ? c.u : before.first, u);
    EXPECT_EQ(c.hr == S_OK ? c.w : before.third, w);
  }
}
