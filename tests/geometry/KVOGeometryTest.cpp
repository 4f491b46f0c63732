// The stand-in geometry: boxes, transformations and the cells of feature results.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "KVOBody.h"
#include "KVOCell.h"
#include "KVOGeoBody.h"
#include "KVOGeoContainer.h"
#include "KVOMathBox.h"
#include "KVOMathTransformation.h"
#include "KVOPartBuilder.h"

TEST(KVOMathBox, AnEmptyBoxHasZeroExtremitiesAndGrowsWithPoints) {
  KVOMathBox box;
  double e[6] = {9, 9, 9, 9, 9, 9};
  box.GetExtremities(e[0], e[1], e[2], e[3], e[4], e[5]);
  for (double v : e) EXPECT_EQ(0.0, v);
  EXPECT_TRUE(box.IsEmpty());
  EXPECT_EQ(0.0, box.GetDiagonalLength());
  box.AddInPlace(KVOMathPoint(1, -2, 3));
  box.AddInPlace(KVOMathPoint(-1, 2, 3));
  box.GetExtremities(e[0], e[1], e[2], e[3], e[4], e[5]);
  EXPECT_EQ((std::vector<double>{-1, 1, -2, 2, 3, 3}), std::vector<double>(e, e + 6));
}

TEST(KVOMathTransformation, ComposesRotationsAndTranslations) {
  auto rot = KVOMathTransformation::Rotation({0, 0, 1}, M_PI / 2);
  auto move = KVOMathTransformation::Translation({10, 0, 0});
  KVOMathPoint p = (move * rot).Apply({1, 0, 0});
  EXPECT_NEAR(10.0, p.x, 1e-12);
  EXPECT_NEAR(1.0, p.y, 1e-12);
  EXPECT_TRUE(KVOMathTransformation().IsIdentity());
  EXPECT_FALSE(move.IsIdentity());
}

TEST(KVOGeoBody, APadHasNamedFacesEdgesAndVerticesWithTags) {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1", 10);
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch, 20);
  KVOSpecFeature* pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch, 5);
  pocket->Update();
  KVOBody_var body(pad->GetResult());
  ASSERT_TRUE(!!body);
  struct Count {
    int dimension, expected;
  };
  for (Count c : {Count{2, 6}, Count{1, 12}, Count{0, 8}}) {
    KVOListValKVOBaseUnknown_var cells;
    body->GetAllCells(cells, c.dimension);
    EXPECT_EQ(c.expected, cells.Size()) << c.dimension;
  }
  KVOMathBox box;
  body->GetBoundingBox(box);
  EXPECT_NEAR(std::sqrt(10 * 10 * 2 + 20 * 20.0), box.GetDiagonalLength(), 1e-9);
  // The pocket's body holds the pad's cells and its own.
  KVOBody_var after(pocket->GetResult());
  KVOListValKVOBaseUnknown_var faces;
  after->GetAllCells(faces, 2);
  EXPECT_EQ(9, faces.Size());
  KVOCell_var face(faces[1]);
  EXPECT_EQ(2, face->GetDimension());
  EXPECT_EQ(std::string("Face:(F") + std::to_string(pad->GetId()) + ";1)", face->GetCellName());
  EXPECT_TRUE(body->FindCell(face->GetCellName()) == face);
  KVOGeoFactory* factory = b.Document()->GetGeometricContainerImpl();
  KVOBaseUnknown* found = factory->FindObjectFromTag(face->GetBraskId(), 0x8000004);
  EXPECT_TRUE(KVOBaseUnknown_var(found) == KVOBaseUnknown_var(face));
  if (found) found->Release();
  EXPECT_EQ(nullptr, factory->FindObjectFromTag(999999, 1));
}

// A cached tag finds the body the resolver answers for it now, as long as that body is the container's;
// a tag in use keeps its own object, and tags made afterwards never meet a cached one.
TEST(KVOGeoContainer, ACachedTagFindsTheBodyItsFeatureMakesNow) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1", 10), 20);
  pad->Update();
  KVOGeoContainer* geo = b.Document()->GetGeometricContainerImpl();
  KVOPartBuilder other;
  KVOSpecFeature* elsewhere = other.Pad(other.MainBody(), "Pad.1", other.Sketch(other.MainBody(), "S", 10));
  elsewhere->Update();
  const unsigned inUse = dynamic_cast<KVOGeoBody*>(pad->GetResult()->GetImpl(0))->GetTag();
  const unsigned high = inUse + 1000;
  // Feature 1 stands for the pad, 2 for a pad of another document, 3 for nothing.
  std::map<unsigned, KVOGeoContainer::CachedBody> table = {
      {inUse, {1, 0}}, {high, {1, 0}}, {high + 1, {2, 0}}, {high + 2, {3, 0}}, {0, {1, 0}}};
  int asked = 0;
  geo->SetCachedBodies(table, [&](const KVOGeoContainer::CachedBody& body) -> KVOBaseUnknown* {
    ++asked;
    return body.feature == 1 ? pad->GetResult() : body.feature == 2 ? elsewhere->GetResult() : nullptr;
  });
  auto found = [&](unsigned tag) {
    KVOBaseUnknown_var held;
    held.Attach(geo->FindObjectFromTag(tag, 1));  // the lookup's reference
    return KVOIdentityOf(held.get());
  };
  EXPECT_EQ(KVOIdentityOf(pad->GetResult()), found(high));
  EXPECT_EQ(nullptr, found(high + 1)) << "a body of another container";
  EXPECT_EQ(nullptr, found(high + 2)) << "a feature that makes nothing";
  EXPECT_EQ(3, asked) << "a tag in use is the container's own object, and 0 names nothing";
  EXPECT_EQ(KVOIdentityOf(geo->Find(inUse)), found(inUse));
  // Rebuilt, the feature's new body answers, and it took a tag above every cached one.
  pad->MarkOutOfDate();
  pad->Update();
  auto* rebuilt = dynamic_cast<KVOGeoBody*>(pad->GetResult()->GetImpl(0));
  ASSERT_NE(nullptr, rebuilt);
  EXPECT_GT(rebuilt->GetTag(), high + 2);
  EXPECT_EQ(KVOIdentityOf(pad->GetResult()), found(high));
}
