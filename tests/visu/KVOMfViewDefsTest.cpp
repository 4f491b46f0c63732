// Declared views keep their numbers: only the view declared last can be withdrawn.
#include <gtest/gtest.h>

#include "KVOCallOnExit.h"
#include "KVOIMfViewCusto.h"
#include "KVOMfViewDefs.h"

namespace {
// A failed lookup becomes -1, so a single comparison covers both whether a view is declared and
// which number it has.
int NumberOf(const char* view) {
  int number = -1;
  return SUCCEEDED(KVOMfViewDefs::GetViewNumber(view, &number)) ? number : -1;
}
}  // namespace

TEST(KVOMfViewDefs, OnlyTheLastDeclaredViewIsWithdrawnAndItsNumberGivenAgain) {
  // A failed assertion leaves the test early, so the clean-up runs on exit. It goes from the later
  // view to the earlier because a view that is not the last cannot be withdrawn; after a full run
  // both calls find nothing, and their results are ignored.
  KVOCallOnExit withdraw([] {
    KVOMfViewDefs::WithdrawView("KVOTestLaterView");
    KVOMfViewDefs::WithdrawView("KVOTestEarlierView");
  });
  const int earlier = KVOMfViewDefs::DeclareView("KVOTestEarlierView");
  const int later = KVOMfViewDefs::DeclareView("KVOTestLaterView");
  ASSERT_GT(earlier, 0);
  ASSERT_EQ(earlier + 1, later);

  // These are a view with another after it, two built-in names and a name never declared. Each
  // refusal must leave both numbers as they were.
  for (const char* refused : {"KVOTestEarlierView", MfDefault3DView, MfUnsetView, "KVOTestUnknownView"}) {
    SCOPED_TRACE(refused);
    EXPECT_EQ(E_FAIL, KVOMfViewDefs::WithdrawView(refused));
    EXPECT_EQ(earlier, NumberOf("KVOTestEarlierView"));
    EXPECT_EQ(later, NumberOf("KVOTestLaterView"));
  }

  // This customisation is there to show that withdrawing a view takes its customisation along.
  ASSERT_EQ(S_OK, KVOMfViewDefs::DeclareViewCustomisation("KVOTestLaterView", "Later", IID_KVOIMfViewCusto));
  EXPECT_EQ(S_OK, KVOMfViewDefs::WithdrawView("KVOTestLaterView"));
  EXPECT_EQ(-1, NumberOf("KVOTestLaterView"));
  KVOUnicodeString name;
  IID iid = IID_KVOIMfViewCusto;
  EXPECT_EQ(E_FAIL, KVOMfViewDefs::GetViewCustomisation("KVOTestLaterView", name, iid));
  // The freed number is given out again: with 5 and 6 for the two views, this one gets 6.
  EXPECT_EQ(later, KVOMfViewDefs::DeclareView("KVOTestOtherView"));
  EXPECT_EQ(S_OK, KVOMfViewDefs::WithdrawView("KVOTestOtherView"));
  // The earlier view is now the last one.
  EXPECT_EQ(S_OK, KVOMfViewDefs::WithdrawView("KVOTestEarlierView"));
  EXPECT_EQ(-1, NumberOf("KVOTestEarlierView"));
}

TEST(KVOMfViewDefs, ACustomisationIsWithdrawnAloneAndOnlyOnce) {
  ASSERT_EQ(S_OK, KVOMfViewDefs::DeclareViewCustomisation(MfDefault3DView, "3D", IID_KVOIMfViewCusto));
  EXPECT_EQ(S_OK, KVOMfViewDefs::WithdrawViewCustomisation(MfDefault3DView));
  EXPECT_EQ(E_FAIL, KVOMfViewDefs::WithdrawViewCustomisation(MfDefault3DView));
  KVOUnicodeString name;
  IID iid = IID_KVOIMfViewCusto;
  EXPECT_EQ(E_FAIL, KVOMfViewDefs::GetViewCustomisation(MfDefault3DView, name, iid));
  // Losing the customisation leaves the view itself declared under its number.
  EXPECT_EQ(2, NumberOf(MfDefault3DView));
}
