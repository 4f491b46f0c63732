// How the modeler names features and imports: full names, B-Rep numbers and applicative identifiers.
#include <gtest/gtest.h>

#include <string>

#include "KVOCallOnExit.h"
#include "KVOFecSetExternalsServices.h"
#include "KVOMfBRepServices.h"
#include "KVOMfFeatureServices.h"
#include "KVOMfImportApplicativeServices.h"
#include "KVOPartBuilder.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

// Aliases are joined by slashes from the part downwards. A feature without an alias appears as its
// type, a # and its id: with id 9 the last piece would be FeatureRSUR#9.
TEST(KVOMfFeatureServices, AFullNameRunsFromThePartDownToTheFeature) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOSpecFeature* unnamed = b.Add(pad, "FeatureRSUR", "");
  // Wrapping the characters in std::string compares the text and not the addresses, and copies it
  // while the temporary name still exists.
  EXPECT_EQ("Part1/PartBody/Pad.1",
            std::string(KVOMfFeatureServices::GetFeatureFullName(U(pad)).CastToCharPtr()));
  EXPECT_EQ("Part1/PartBody/Pad.1/FeatureRSUR#" + std::to_string(unnamed->GetId()),
            std::string(KVOMfFeatureServices::GetFeatureFullName(U(unnamed)).CastToCharPtr()));
  // A document is no feature, so its name comes out empty.
  EXPECT_EQ("", std::string(KVOMfFeatureServices::GetFeatureFullName(b.Document()).CastToCharPtr()));
}

TEST(KVOMfBRepServices, AFeatureIsNumberedAsItsCellsNameIt) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  // The number is the feature's own id; a null object gives 0.
  EXPECT_EQ(static_cast<int>(pad->GetId()), KVOMfBRepServices::GetDiezele(U(pad)));
  EXPECT_EQ(0, KVOMfBRepServices::GetDiezele(nullptr));
  // Needed before GetResultOut, which is asked about the result this update builds.
  b.Part()->Update();
  // The body shows the pad's result: its result goes out of the pad.
  EXPECT_EQ(U(pad), static_cast<KVOBaseUnknown*>(KVOMfBRepServices::GetResultOut(U(b.MainBody())).get()));
}

TEST(KVOMfImportApplicativeServices, OnlyAnImportKeepsAnApplicativeIdentifier) {
  KVOPartBuilder b;
  KVOSpecFeature* import = b.Add(b.Part(), "MechanicalImport", "Import.1");
  int id = -1;
  // An import has no identifier until one is stored, so reading it first fails.
  EXPECT_EQ(E_FAIL, KVOMfImportApplicativeServices::GetApplId(U(import), id));
  EXPECT_EQ(S_OK, KVOMfImportApplicativeServices::StoreApplId(U(import), 42));
  EXPECT_EQ(S_OK, KVOMfImportApplicativeServices::GetApplId(U(import), id));
  EXPECT_EQ(42, id);
  // The body is refused as an argument when storing, whereas a bare import fails only when
  // reading.
  EXPECT_EQ(E_INVALIDARG, KVOMfImportApplicativeServices::StoreApplId(U(b.MainBody()), 1));
}

TEST(KVOFecSetExternalsServices, SearchingAllThePathIsOffUntilTurnedOn) {
  EXPECT_EQ(0, KVOFecSetExternalsServices::GetSearchAllThePath());
  // Any setting left on would outlive this test, as it is held by the class and not by an object.
  // The 5 reads back as 1: the value is kept as on or off.
  KVOFecSetExternalsServices::SetSearchAllThePath(5);
  // Switches the search off when the test ends, even if a check fails, so that later tests start
  // from the 0 expected above.
  KVOCallOnExit off([] { KVOFecSetExternalsServices::SetSearchAllThePath(0); });
  EXPECT_EQ(1, KVOFecSetExternalsServices::GetSearchAllThePath());
}
