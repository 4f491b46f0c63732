// The paths of graphic picks and of selection sets: what a pick records in the path is found by
// Search, and copies keep their own class and fields.
#include <gtest/gtest.h>

#include <vector>

#include "KVOGraphicElementIntersection.h"
#include "KVOGraphicElementNormale.h"
#include "KVOGraphicPathElement.h"
#include "KVOObject.h"
#include "KVOSelectionSetPath.h"

// Exercises two kinds of object path: the ones that record where a pick landed, and the ones
// stored for a selection set. Elements are appended to a path, then found again by class through
// Search, or the path is cloned through its base type and the copy inspected. The fields a
// subclass adds, such as the original path and the validity, have to come through that clone along
// with the chain of elements.
TEST(KVOGraphicPath, SearchFindsThePointAndTheNormalAPickRecordedInThePath) {
  KVOBaseUnknown_var face(new KVOObject("TestPickedFace"));
  KVOClassHandle<KVOGraphicPathElement> path(new KVOGraphicPathElement);
  path->AddChildElement(face.get());
  void* out = nullptr;
  // With the face alone on the path no intersection exists yet, so the later success can only come
  // from the element added below.
  EXPECT_TRUE(FAILED(path->Search(KVOGraphicElementIntersection::ClassId(), &out)));
  path->AddChildElement(new KVOGraphicElementIntersection(1.f, 2.f, 3.f));
  path->AddChildElement(new KVOGraphicElementNormale(0.f, 0.f, 1.f));
  float x = 0, y = 0, z = 0;
  KVOGraphicElementIntersection* point = nullptr;
  ASSERT_EQ(S_OK, path->Search(KVOGraphicElementIntersection::ClassId(), reinterpret_cast<void**>(&point)));
  point->Get(x, y, z);
  EXPECT_EQ((std::vector<float>{1.f, 2.f, 3.f}), (std::vector<float>{x, y, z}));
  // Search hands its result out with a reference, which has to be given back here.
  point->Release();
  KVOGraphicElementNormale* normal = nullptr;
  ASSERT_EQ(S_OK, path->Search(KVOGraphicElementNormale::ClassId(), reinterpret_cast<void**>(&normal)));
  normal->Get(x, y, z);
  EXPECT_EQ((std::vector<float>{0.f, 0.f, 1.f}), (std::vector<float>{x, y, z}));
  normal->Release();
}

TEST(KVOGraphicPath, AClonedGraphicPathIsGraphicAndKeepsItsOriginalPath) {
  KVOBaseUnknown_var face(new KVOObject("TestPickedFace"));
  KVOClassHandle<KVOGraphicPathElement> path(new KVOGraphicPathElement);
  path->AddChildElement(face.get());
  KVOClassHandle<KVOPathElement> original;
  // Clone returns a new object that already counts one reference; Attach takes that one over.
  original.Attach(path->Clone());
  path->SaveOriginalPath(original.get());
  KVOClassHandle<KVOPathElement> copy;
  // Calling through the base type shows that the class of the copy follows the object, not the
  // pointer.
  copy.Attach(static_cast<KVOPathElement*>(path.get())->Clone());
  auto* graphic = dynamic_cast<KVOGraphicPathElement*>(copy.get());
  ASSERT_NE(nullptr, graphic) << "Clone keeps the class";
  EXPECT_EQ(original.get(), graphic->GetOriginalPath());
  EXPECT_EQ(face.get(), graphic->GetLeafElement());
}

TEST(KVOSelectionSetPath, APathOfASelectionSetKeepsItsValidityThroughACopy) {
  KVOClassHandle<KVOSelectionSetPath> path(new KVOSelectionSetPath(KVOIEarlySpec_var()));
  EXPECT_EQ(1, path->IsNull()) << "nothing reached yet";
  EXPECT_EQ(1, path->GetValidity());
  KVOBaseUnknown_var feature(new KVOObject("TestStoredFeature"));
  path->AddFatherElement(feature.get());
  // Zero differs from the value a new path starts with, so a copy that merely took the default
  // would fail below.
  path->SetValidity(0);
  EXPECT_EQ(0, path->IsNull());
  KVOClassHandle<KVOPathElement> copy;
  copy.Attach(static_cast<KVOPathElement*>(path.get())->Clone());
  auto* stored = dynamic_cast<KVOSelectionSetPath*>(copy.get());
  ASSERT_NE(nullptr, stored);
  EXPECT_EQ(0, stored->GetValidity());
  EXPECT_EQ(feature.get(), stored->GetTopElement());
}
