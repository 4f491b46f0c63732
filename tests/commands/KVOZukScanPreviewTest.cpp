// A feature at the scan's step previews its inputs once per cycle, shows what hides it and displays its
// parameters, and each reset undoes only what its display did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOCommandsTestObjects.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOISO.h"
#include "KVOIVisProperties.h"
#include "KVOIZukScanApplicationPreview.h"
#include "KVOIZukScanPreview.h"
#include "KVOMfExtension.h"
#include "KVOShowAttribut.h"

namespace {
// What an application adds to the preview of its features ("ScanTestFeature"): a line per call.
std::vector<std::string>& ApplicationCalls() {
  // One list serves every test in the process, so what a test reads is its own only because
  // building a Scanned empties it.
  static std::vector<std::string> calls;
  return calls;
}
// Logs whether each call came with an interactive set, so a call passed on without one would show
// up in the list as a line of its own.
class KVOScanTestApplicationPreview : public KVOIZukScanApplicationPreview, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT ShowApplicationPreview(KVOISO* iso, KVOPathElement*) override {
    ApplicationCalls().push_back(iso ? "show" : "show without a set");
    return S_OK;
  }
  HRESULT ResetApplicationPreview(KVOISO* iso) override {
    ApplicationCalls().push_back(iso ? "reset" : "reset without a set");
    return S_OK;
  }
};
// Bound to the late type "GSMLine", which is how previewing the fixture's line reaches these two
// methods.
KVO_IMPLEMENT_EXTENSION(KVOScanTestApplicationPreview, CodeExtension, KVOBaseUnknown, "GSMLine")
KVO_BOA(KVOIZukScanApplicationPreview, KVOScanTestApplicationPreview)

KVOIZukScanPreview_var PreviewOf(KVOSpecFeature* f) {
  return KVOIZukScanPreview_var(Unk(f));
}

// A part edited in the current editor, with a line on two points in a geometrical set.
struct Scanned {
  KVOCommandsTestPart p;
  // Declared after p and before current: members are initialised in this order, b refers into p,
  // and current takes its document from b.
  KVOPartBuilder& b = p.b;
  KVOSpecFeature *set, *a, *line;
  KVOCommandsCurrentEditor current{b.Document()};
  KVOClassHandle<KVOISO> iso{new KVOISO};
  Scanned() {
    set = b.Set("Geometrical Set.1", false);
    a = b.Point(set, "Point.1", 0, 0, 0);
    line = b.Line(set, "Line.1", a, b.Point(set, "Point.2", 10, 0, 0));
    // Emptied last, so that nothing logged while the part was built counts in a test.
    ApplicationCalls().clear();
  }
};
}  // namespace

TEST(KVOZukScanPreview, ADisplayWithoutItsResetPreviewsOnceAndNeedsAnInteractiveSet) {
  Scanned m;
  // Hidden first, so that both the display and the reset change a state the test can read.
  KVOCommandsHide(m.a);
  KVOIZukScanPreview_var preview = PreviewOf(m.line);
  ASSERT_TRUE(preview);
  // Refused before anything is previewed: the application is not called, and the display that
  // follows still counts as the first.
  EXPECT_EQ(E_INVALIDARG, preview->DisplayPreview(nullptr, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(S_OK, preview->DisplayPreview(nullptr, nullptr, m.iso.get(), nullptr, nullptr));
  // Succeeds again without a second "show" in the list, since no reset came between the two.
  EXPECT_EQ(S_OK, preview->DisplayPreview(nullptr, nullptr, m.iso.get(), nullptr, nullptr));
  EXPECT_EQ(KVOShow, KVOCommandsShowOf(m.a)) << "a hidden input shows while previewed";
  // A refused reset leaves the preview on, so the next one, given the set, still has the input to
  // hide.
  EXPECT_EQ(E_INVALIDARG, preview->ResetPreview(nullptr, nullptr, nullptr));
  EXPECT_EQ(S_OK, preview->ResetPreview(nullptr, nullptr, m.iso.get()));
  EXPECT_EQ(S_OK, preview->ResetPreview(nullptr, nullptr, m.iso.get()));
  EXPECT_EQ(KVONoShow, KVOCommandsShowOf(m.a));
  EXPECT_EQ((std::vector<std::string>{"show", "reset"}), ApplicationCalls());
}

TEST(KVOZukScanPreview, AFeatureHiddenByItsSetShowsTheSetUntilItsReset) {
  Scanned m;
  KVOCommandsHide(m.set);
  KVOIZukScanPreview_var preview = PreviewOf(m.line);
  EXPECT_EQ(S_OK, preview->ShowHidden(0));
  // The repeat must not take the set's shown state for its original one, or the reset would leave
  // the set shown.
  EXPECT_EQ(S_OK, preview->ShowHidden(0));
  EXPECT_EQ(KVOShow, KVOCommandsShowOf(m.set));
  EXPECT_EQ(KVOShow, KVOCommandsShowOf(m.line)) << "the set was shown, not the feature";
  EXPECT_EQ(S_OK, preview->ResetHidden());
  EXPECT_EQ(KVONoShow, KVOCommandsShowOf(m.set));
  EXPECT_EQ(KVOShow, KVOCommandsShowOf(m.line));
}

TEST(KVOZukScanPreview, AFeatureHiddenItselfIsShownAndHiddenAgain) {
  Scanned m;
  KVOCommandsHide(m.line);
  KVOIZukScanPreview_var preview = PreviewOf(m.line);
  preview->ShowHidden(0);
  EXPECT_EQ(KVOShow, KVOCommandsShowOf(m.line));
  preview->ResetHidden();
  EXPECT_EQ(KVONoShow, KVOCommandsShowOf(m.line));
}

// A private set holds its features as its tree shows them: shown on behalf of one of them, its reset
// leaves the others as they are; shown for itself, its reset resets them too.
TEST(KVOZukScanPreview, ASetShownForAFeatureInsideItLeavesTheOthersToThemselves) {
  // Both rounds start alike, with the first point hidden by itself, then shown by its own preview
  // and never reset by it. They differ in whose preview shows and resets the set.
  for (bool forAMember : {true, false}) {
    SCOPED_TRACE(forAMember ? "shown for a member" : "shown for itself");
    Scanned m;
    KVOSpecFeature* set = m.p.PrivateSet("Private.1");
    KVOSpecFeature* first = m.b.Point(set, "First", 0, 0, 0);
    KVOSpecFeature* second = m.b.Point(set, "Second", 1, 0, 0);
    KVOCommandsHide(first);
    KVOCommandsHide(set);
    PreviewOf(first)->ShowHidden(0);
    EXPECT_EQ(KVOShow, KVOCommandsShowOf(first));
    if (forAMember) {
      PreviewOf(second)->ShowHidden(0);
      EXPECT_EQ(KVOShow, KVOCommandsShowOf(set));
      PreviewOf(second)->ResetHidden();
    } else {
      PreviewOf(set)->ShowHidden(0);
      EXPECT_EQ(KVOShow, KVOCommandsShowOf(set));
      PreviewOf(set)->ResetHidden();
    }
    EXPECT_EQ(KVONoShow, KVOCommandsShowOf(set));
    // Reset through the second point, only the set is hidden again and the first point stays
    // shown; reset through the set itself, the first point goes back to hidden as well.
    EXPECT_EQ(forAMember ? KVOShow : KVONoShow, KVOCommandsShowOf(first));
  }
}

TEST(KVOZukScanPreview, ParametersShownBeforeTheScanStayShownAfterIt) {
  Scanned m;
  KVOSpecFeature* constraint = m.b.Constraint(m.line, "Length.1", m.line);
  KVOSpecFeature* hiddenOne = m.b.Add(m.line, "LengthParameter", "Length");
  KVOSpecFeature* shownOne = m.b.Add(m.line, "LengthParameter", "Offset");
  // Both parameters hang on the same constraint, so only their display state before the scan tells
  // them apart.
  for (KVOSpecFeature* parameter : {hiddenOne, shownOne}) parameter->SetFeatureAttr("Constraint", constraint);
  KVOIDimDimensionStyle_var(Unk(shownOne))->SetDisplay(1);
  auto displayed = [](KVOSpecFeature* parameter) {
    // Starts at neither 0 nor 1, so a read that sets nothing cannot pass for a display state.
    int shown = -1;
    KVOIDimDimensionStyle_var(Unk(parameter))->GetDisplay(shown);
    return shown;
  };
  KVOIZukScanPreview_var preview = PreviewOf(m.line);
  EXPECT_EQ(0, preview->DisplayParameters());
  EXPECT_EQ(1, displayed(hiddenOne));
  // Answers 1 instead of 0 and keeps what the first call noted: the reset below still turns off
  // the parameter that call displayed, and leaves the one displayed beforehand.
  EXPECT_EQ(1, preview->DisplayParameters()) << "shown already";
  EXPECT_EQ(0, preview->ResetParameters());
  EXPECT_EQ(0, displayed(hiddenOne));
  EXPECT_EQ(1, displayed(shownOne));
}
