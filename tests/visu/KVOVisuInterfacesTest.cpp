// An element's list of visualisation interfaces.
#include <gtest/gtest.h>

#include "KVOExtIVisuInterfaces.h"

namespace {
constexpr IID kA = IID::FromText("{11111111-0000-0000-0000-000000000001}");
constexpr IID kB = IID::FromText("{11111111-0000-0000-0000-000000000002}");
constexpr IID kC = IID::FromText("{11111111-0000-0000-0000-000000000003}");

// Copies the identifiers by value, so the result stays valid when the element's list changes
// later. The null put in first must be cleared by GetVisuInterface, since the loop dereferences
// every entry.
std::vector<IID> ListOf(KVOIVisuInterfaces* itf) {
  KVORawCollPV list;
  list.Append(nullptr);  // whatever the list held before goes
  EXPECT_EQ(S_OK, itf->GetVisuInterface(list));
  std::vector<IID> out;
  for (void* p : list) out.push_back(*static_cast<IID*>(p));
  return out;
}
}  // namespace

TEST(KVOVisuInterfaces, AddAndRemoveKeepEachIdentifierOnceInOrder) {
  KVOClassHandle<KVOExtIVisuInterfaces> itf(new KVOExtIVisuInterfaces);
  EXPECT_TRUE(ListOf(itf.get()).empty());
  EXPECT_EQ(S_OK, itf->AddVisuInterface(kA));
  EXPECT_EQ(S_OK, itf->AddVisuInterface(kB));
  // Adding a duplicate is no failure: S_FALSE says nothing changed, and kA keeps its first place
  // instead of moving behind kB.
  EXPECT_EQ(S_FALSE, itf->AddVisuInterface(kA));
  EXPECT_EQ((std::vector<IID>{kA, kB}), ListOf(itf.get()));
  EXPECT_EQ(S_FALSE, itf->RemVisuInterface(kC));
  EXPECT_EQ(S_OK, itf->RemVisuInterface(kA));
  EXPECT_EQ((std::vector<IID>{kB}), ListOf(itf.get()));
}

TEST(KVOVisuInterfaces, SetReplacesTheListEvenFromItsOwnPointers) {
  KVOClassHandle<KVOExtIVisuInterfaces> itf(new KVOExtIVisuInterfaces);
  itf->AddVisuInterface(kA);
  itf->AddVisuInterface(kB);
  // The pointers GetVisuInterface gave point into the element's own list.
  KVORawCollPV own;
  itf->GetVisuInterface(own);
  // The input becomes kA, kB, null, kB. The null is skipped and the second kB dropped, which
  // leaves kA, kB.
  own.Append(nullptr);
  own.Append(own[1]);
  // The entries point into the list being replaced, so their values must be copied before the old
  // list is cleared.
  EXPECT_EQ(S_OK, itf->SetVisuInterface(own));
  EXPECT_EQ((std::vector<IID>{kA, kB}), ListOf(itf.get()));

  IID c = kC;
  KVORawCollPV given;
  given.Append(&c);
  EXPECT_EQ(S_OK, itf->SetVisuInterface(given));
  c = kA;  // the element keeps its own copy
  EXPECT_EQ((std::vector<IID>{kC}), ListOf(itf.get()));
}
