// The error of a selection set that can no longer be resolved.
#include <gtest/gtest.h>

#include "KVOZukSelectionSetsError.h"

// Throws the error and catches it through its base class pointer to check that its class,
// framework, message key, catalog and text are still readable there, then checks that a copy keeps
// its key and catalog after its source is flushed.
TEST(KVOZukSelectionSetsError, IsCaughtAsAPlatformErrorWithItsCatalogMessage) {
  try {
    KVOThrow(new KVOZukSelectionSetsError());
  } catch (KVOError* caught) {
    EXPECT_TRUE(caught->IsAKindOf("KVOZukSelectionSetsError"));
    EXPECT_STREQ("Halvorn", caught->GetMetaObject()->GetFramework());
    EXPECT_EQ("SelSetsERR_1001", caught->GetMessageKey());
    EXPECT_EQ("KVOZukSelectionSetsError", caught->GetMessageCatalog());
    EXPECT_EQ(KVOUnicodeString("An element of the selection set cannot be found in the part any more."),
              caught->GetMessageText());
    caught->Flush();
  }
}

TEST(KVOZukSelectionSetsError, ACopyIsANewErrorOfTheSameMessageThatLivesOnItsOwn) {
  KVOZukSelectionSetsError* first = new KVOZukSelectionSetsError();
  KVOZukSelectionSetsError* copy = first->Copy();
  ASSERT_NE(first, copy);
  // The source is flushed before the copy is read, so a copy that leaned on its source would show
  // up here.
  first->Flush();
  EXPECT_EQ("SelSetsERR_1001", copy->GetMessageKey());
  EXPECT_EQ("KVOZukSelectionSetsError", copy->GetMessageCatalog());
  copy->Flush();
}
