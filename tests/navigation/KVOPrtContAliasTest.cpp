// The display name of a part container, by the kind of its document and what it has.
#include <gtest/gtest.h>

#include "KVOIAlias.h"
#include "KVOIUserId.h"
#include "KVONavigationTestTree.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"

// Each case builds a fresh document, finds its KVOPrtCont container and compares that container's
// alias with the expected text. A stored shape document gives its file name without folder and
// extension, so /nowhere/Bracket.KVOShape gives Bracket; a part gives the alias of a product that
// refers to it, and otherwise the user identifier. After SetAlias the same text must still come
// back.
TEST(KVOPrtContAlias, TheContainerIsNamedAfterItsShapeFileItsProductOrItsUserIdentifier) {
  struct Case {
    const char* name;
    const char* kind;
    const char* file;     // the document's storage, when it has one
    const char* product;  // a product that shows the part
    const char* userId;
    const char* alias;
  };
  const Case cases[] = {
      {"a shape document", "KVOShape", "/nowhere/Bracket.KVOShape", nullptr, "Cont.1", "Bracket"},
      {"a shape document not saved yet", "KVOShape", nullptr, "Shown", "Cont.1", "Cont.1"},
      {"a part shown by a product", "KVOPart", "/nowhere/Bracket.KVOPart", "Bracket-A", "Cont.1",
       "Bracket-A"},
      {"a part no product shows", "KVOPart", nullptr, nullptr, "Cont.1", "Cont.1"},
      {"nothing at all", "KVOPart", nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOPartBuilder b(c.kind);
    if (c.file) b.Document()->SetStorageName(c.file);
    if (c.product) {
      // The product is a root of the same document and reaches the part through ShapeRep. The
      // unsaved shape document gets one too and still expects Cont.1, not Shown: a product does
      // not name a shape document.
      KVOSpecContainer* features = b.Document()->GetSpecContainerImpl();
      KVOSpecFeature* product = features->CreateFeature("Product", c.product);
      features->AddRoot(product);
      product->SetFeatureAttr("ShapeRep", b.Part());
    }
    KVOBaseUnknown* container = b.Document()->FindContainer("KVOPrtCont");
    if (c.userId) KVOIUserId_var(container)->SetUserId(c.userId);
    KVOIAlias_var alias(container);
    ASSERT_TRUE(!!alias);
    EXPECT_EQ(c.alias, alias->GetAlias().str());
    alias->SetAlias("Renamed");
    EXPECT_EQ(c.alias, alias->GetAlias().str()) << "it cannot be renamed";
  }
}
