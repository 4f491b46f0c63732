// A document in the specification tree: its file's name, and its roots.
#include <gtest/gtest.h>

#include <memory>

#include "KVOINavigateObject.h"
#include "KVOPartBuilder.h"
#include "KVOSpecFeature.h"

// Asks a document for its identificators and children through KVOINavigateObject, first without a
// storage name, then with a folder in the name and then with a bare file name. The only child has
// to be the builder's part.
TEST(KVODocNavigate, ADocumentShowsItsFileNameWithoutTheFolderAndItsRoots) {
  KVOPartBuilder b;
  KVOINavigateObject_var navigate(static_cast<KVOBaseUnknown*>(static_cast<KVOIDocRoots*>(b.Document())));
  ASSERT_TRUE(!!navigate);
  // Never read nor saved: no name to show.
  EXPECT_EQ(nullptr, navigate->GetIdentificators());

  b.Document()->SetStorageName("/parts/shapes/Bracket.KVOShape");
  std::unique_ptr<KVOListValKVOUnicodeString> texts(navigate->GetIdentificators());
  ASSERT_TRUE(texts);
  ASSERT_EQ(1, texts->Size());
  EXPECT_EQ("Bracket.KVOShape", (*texts)[1].str());

  // A name without a folder has to come through whole; the reset below also frees the list of the
  // earlier call.
  b.Document()->SetStorageName("Plate.KVOPart");
  texts.reset(navigate->GetIdentificators());
  ASSERT_TRUE(texts);
  EXPECT_EQ("Plate.KVOPart", (*texts)[1].str());

  std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigate->GetChildren());
  ASSERT_TRUE(children);
  ASSERT_EQ(1, children->Size());
  EXPECT_EQ(b.Part(), KVOSpecFeature::From((*children)[1].get()));
}
