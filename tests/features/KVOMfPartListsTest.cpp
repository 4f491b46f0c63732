// What a part lists: its reference planes, its features with the planes first, its specification and
// its working supports.
#include <gtest/gtest.h>

#include <string>

#include "KVOIHYXWorkingSupportFactory.h"
#include "KVOIPrtPart.h"
#include "KVOPartBuilder.h"
#include "KVOTestAliases.h"

namespace {
// Casts by way of KVOISpecObject, so a feature reaches KVOBaseUnknown through the same base each
// time, both when it is handed to an interface handle and when two pointers are compared.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

std::string Names(const KVOListValKVOBaseUnknown_var& list) {
  return KVOTestAliases(list, ", ");
}
}  // namespace

TEST(KVOMfPartLists, ReferencePlanesComeFirstAmongThePartsFeatures) {
  KVOPartBuilder b;
  KVOIPrtPart_var part(U(b.Part()));
  KVOListValKVOBaseUnknown_var planes, features;
  EXPECT_EQ(S_OK, part->ListReferencePlanes(planes));
  // A part without planes is no error: the call succeeds and the list stays empty.
  EXPECT_EQ(0, planes.Size());
  b.ReferencePlanes();
  EXPECT_EQ(S_OK, part->ListReferencePlanes(planes));
  EXPECT_EQ("xy plane, yz plane, zx plane", Names(planes));
  EXPECT_EQ(S_OK, part->ListFeatures(features));
  // The planes are requested after the builder exists, yet they come ahead of PartBody.
  EXPECT_EQ("xy plane, yz plane, zx plane, PartBody, External References, Construction", Names(features));
  EXPECT_TRUE(KVOBaseUnknown_var(part->GetSpecification()) == KVOBaseUnknown_var(U(b.Part())));
}

// The working-support set is the part's first one; without one the part has no supports.
TEST(KVOMfPartLists, WorkingSupportsAreThoseOfThePartsWorkingSupportSet) {
  KVOPartBuilder b;
  KVOIHYXWorkingSupportFactory_var factory(KVOIPrtPart_var(U(b.Part()))->GetSpecification());
  ASSERT_TRUE(!!factory);
  // Starts out holding the part, so that the null check after the failed call proves the call
  // cleared it.
  KVOISpecObject_var set(U(b.Part()));
  KVOListValKVOBaseUnknown_var supports;
  EXPECT_EQ(E_FAIL, factory->GetWorkingSupportSet(set));
  EXPECT_FALSE(set);
  EXPECT_EQ(E_FAIL, factory->ListWorkingSupports(supports));
  KVOSpecFeature* first = b.Add(b.Part(), "HYXWSupportSet", "Working supports");
  b.Plane(first, "Support.1", 5.0);
  b.Plane(first, "Support.2", 10.0);
  // A second set with its own support. The list further down must stay at two entries, which shows
  // that sets are not merged.
  b.Plane(b.Add(b.Part(), "HYXWSupportSet", "Later supports"), "Support.3", 15.0);
  EXPECT_EQ(S_OK, factory->GetWorkingSupportSet(set));
  EXPECT_TRUE(KVOBaseUnknown_var(set) == KVOBaseUnknown_var(U(first)));
  EXPECT_EQ(S_OK, factory->ListWorkingSupports(supports));
  EXPECT_EQ("Support.1, Support.2", Names(supports));
}
