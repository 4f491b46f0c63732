// Temporary display: what a displayer puts into the interactive set and how it styles the body's rep,
// taken back when it hides; the window's displayer of elements one by one, each in its own mode, and
// the show attribute written through the vis properties.
#include <gtest/gtest.h>

#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOFrmGraphAnd3DWindow.h"
#include "KVOFrmLayout.h"
#include "KVOIDruDisplayer.h"
#include "KVOIGeometricalElement.h"
#include "KVOISO.h"
#include "KVOIVisProperties.h"
#include "KVOPartBuilder.h"
#include "KVORep.h"
#include "KVOSpecFeature.h"
#include "KVOVisManager.h"
#include "KVOVisPropertiesValues.h"
#include "KVOWoxDisplayer.h"

namespace {
// Names the base through which the feature is converted, so that each handle built here starts
// from the same KVOBaseUnknown of the feature.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A drawing style as the displayer sets it.
struct Style {
  // StyleOf() and the constants below fill these fields by position, so a field added or moved
  // must be changed there and in PrintTo() too. The defaulted comparison covers all five.
  int inheritance, color, thickness, lineType, pick;
  bool operator==(const Style&) const = default;
};
// GoogleTest finds this function by its name and the namespace of Style, and prints readable
// values when a comparison fails instead of raw bytes.
void PrintTo(const Style& s, std::ostream* os) {
  *os << "inheritance " << s.inheritance << " colour " << s.color << " thickness " << s.thickness << " line "
      << s.lineType << " pick " << s.pick;
}
const Style kPlain{0, 0, 0, 0, 1};
// The three flags share no bit, so the inheritance mode read back from a marked rep is 4100 + 16 +
// 64 = 4180. kLight keeps 4100 alone and is the one style here with pick mode 0.
const Style kMarked{4100 | 16 | 64, 244, 3, 2, 1};
const Style kLight{4100, 252, 0, 0, 0};

// A part of three solids, updated, edited in a window of the current layout.
struct Scene {
  // Members go in reverse order of declaration: the layout first, then the editor and last the
  // builder, so the layout is released while the editor and the document are still held.
  KVOPartBuilder b;
  KVOSpecFeature *sketch, *pad, *pocket, *hole, *length;
  KVOClassHandle<KVOFrmEditor> editor;
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOFrmWindow* window = nullptr;  // held by the layout

  Scene() {
    sketch = b.Sketch(b.MainBody(), "Sketch.1");
    pad = b.Pad(b.MainBody(), "Pad.1", sketch);
    pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
    // The last solid of the main body, which is why the body's own result is looked up through it
    // in ASolidBodyShowsInTheBodyOfItsResult.
    hole = b.Pocket(b.MainBody(), "Pocket.2", sketch);
    length = b.Parameter("Length.1", 4.0);
    // The tests show and read the bodies that the solids result in, so the part is updated before
    // any of them is asked for.
    b.Part()->Update();
    editor = KVOClassHandle<KVOFrmEditor>(new KVOFrmEditor(b.Document()));
    window = new KVOFrmGraphAnd3DWindow("Part1.1", editor.get());
    layout->AddWindow(window);
  }
  // Goes from the feature to its result body and from there to the rep. The style checks depend on
  // BuildRep() giving the rep the displayer styled, not a fresh one. The feature must be a
  // geometrical element, as the handle is not tested.
  static KVORep* RepOf(KVOSpecFeature* f) {
    KVOIGeometricalElement_var element(Unk(f));
    KVOBaseUnknown_var body = element->GetBodyResult();
    return KVOVisManager::GetVisManager()->BuildRep(KVOModelIdentificator(body.get()));
  }
  static Style StyleOf(KVOSpecFeature* f) {
    KVORep* rep = RepOf(f);
    return {rep->GetInheritanceMode(), rep->GetColor(), rep->GetThickness(), rep->GetLineType(),
            rep->GetPickMode()};
  }
  // The show attribute the vis properties hold: 0 shown, 1 hidden.
  static int ShowOf(KVOSpecFeature* f) {
    KVOIVisProperties_var properties(Unk(f));
    KVOVisPropertiesValues values;
    // Stays -1 when the feature has no vis properties or the read fails, so a failed read cannot
    // pass for shown or hidden.
    int show = -1;
    if (properties && SUCCEEDED(properties->GetPropertiesAtt(values, KVOVPShow, 0, 0, 0)))
      values.GetShowAttr(show);
    return show;
  }
  int Shown() const { return editor->GetISO()->GetSize(); }
  KVOIDruDisplayer_var WindowDisplayer() const { return KVOIDruDisplayer_var(window); }
};
}  // namespace

TEST(KVOWoxDisplayer, EachModeStylesTheBodyRepAndHideGivesItsStyleBack) {
  struct Case {
    KVOWoxDisplayer::DisplayMode mode;
    Style shown;
  };
  // Style and set are separate matters. HighlightOnly enters the editor's set but leaves the rep
  // plain, while MarkedInSecondSet marks the rep and leaves the editor's count at 0.
  const Case cases[] = {{KVOWoxDisplayer::Marked, kMarked},
                        {KVOWoxDisplayer::HighlightOnly, kPlain},
                        {KVOWoxDisplayer::Light, kLight},
                        {KVOWoxDisplayer::MarkedInSecondSet, kMarked}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // A new scene for each mode, so that no style or shown element carries over from the mode
    // before.
    Scene s;
    KVOClassHandle<KVOWoxDisplayer> displayer(new KVOWoxDisplayer(c.mode));
    ASSERT_EQ(S_OK, displayer->Show(Unk(s.pad), 0));
    EXPECT_EQ(c.shown, Scene::StyleOf(s.pad));
    // The second set belongs to comparison windows only; the editor's set takes the others.
    EXPECT_EQ(c.mode == KVOWoxDisplayer::MarkedInSecondSet ? 0 : 1, s.Shown());
    EXPECT_EQ(S_OK, displayer->Hide());
    // The viewers show the same rep: it must not keep the mark.
    EXPECT_EQ(kPlain, Scene::StyleOf(s.pad));
    EXPECT_EQ(0, s.Shown());
  }
}

TEST(KVOWoxDisplayer, ShowWithoutKeepingTakesTheEarlierOneOutAndItsStyle) {
  Scene s;
  KVOClassHandle<KVOWoxDisplayer> displayer(new KVOWoxDisplayer(KVOWoxDisplayer::Marked));
  ASSERT_EQ(S_OK, displayer->Show(Unk(s.pad), 0));
  // The second argument set to 1 keeps what is already shown. The count goes 1, 2 and back to 1,
  // as the last Show() passes 0 and drops both the pad and the hole.
  ASSERT_EQ(S_OK, displayer->Show(Unk(s.hole), 1));
  EXPECT_EQ(2, s.Shown());
  ASSERT_EQ(S_OK, displayer->Show(Unk(s.pocket), 0));
  EXPECT_EQ(1, s.Shown());
  EXPECT_EQ(kPlain, Scene::StyleOf(s.pad));
  EXPECT_EQ(kPlain, Scene::StyleOf(s.hole));
  EXPECT_EQ(kMarked, Scene::StyleOf(s.pocket));
}

TEST(KVOWoxDisplayer, ASolidBodyShowsInTheBodyOfItsResult) {
  Scene s;
  KVOClassHandle<KVOWoxDisplayer> displayer(new KVOWoxDisplayer(KVOWoxDisplayer::Marked));
  ASSERT_EQ(S_OK, displayer->Show(Unk(s.b.MainBody()), 0));
  // The main body is shown but the style is read through its last solid: both lead to the same
  // result body. The pocket before it has a body of its own, which stays plain.
  EXPECT_EQ(kMarked, Scene::StyleOf(s.hole));
  EXPECT_EQ(kPlain, Scene::StyleOf(s.pocket));
}

TEST(KVOWoxDisplayer, WhatHasNoBodyIsNotShown) {
  Scene s;
  KVOClassHandle<KVOWoxDisplayer> displayer(new KVOWoxDisplayer(KVOWoxDisplayer::Marked));
  EXPECT_EQ(E_FAIL, displayer->Show(nullptr, 0));
  EXPECT_EQ(E_FAIL, displayer->Show(Unk(s.length), 0));
  EXPECT_EQ(0, s.Shown());
}

TEST(KVOEDruDisplayerOnKVOFrmWindow, AnElementIsShownOnceAndHidingNothingSucceeds) {
  Scene s;
  KVOIDruDisplayer_var displayer = s.WindowDisplayer();
  ASSERT_TRUE(displayer);
  // Hiding everything succeeds even with nothing shown, whereas HideElement() fails on an element
  // that is not shown.
  EXPECT_EQ(S_OK, displayer->HideAll());
  const KVOBaseUnknown_var pad(Unk(s.pad));
  EXPECT_EQ(S_OK, displayer->ShowElement(pad, 0));
  // Asking for the other mode does not restyle an element already shown: the call fails and the
  // count stays 1.
  EXPECT_EQ(E_FAIL, displayer->ShowElement(pad, 1));
  EXPECT_EQ(1, s.Shown());
  // Only geometrical elements are shown, and only those shown are hidden.
  EXPECT_EQ(E_FAIL, displayer->ShowElement(KVOBaseUnknown_var(Unk(s.length)), 0));
  EXPECT_EQ(E_FAIL, displayer->ShowElement(NULL_var, 0));
  // The pocket could be shown but has not been, so this fails for another reason than the
  // parameter above.
  EXPECT_EQ(E_FAIL, displayer->HideElement(KVOBaseUnknown_var(Unk(s.pocket))));
  EXPECT_EQ(S_OK, displayer->HideAll());
  EXPECT_EQ(0, s.Shown());
  EXPECT_EQ(E_FAIL, displayer->HideElement(pad));
}

TEST(KVOEDruDisplayerOnKVOFrmWindow, HidingOneShowsTheOthersAgainEachInItsOwnMode) {
  Scene s;
  KVOIDruDisplayer_var displayer = s.WindowDisplayer();
  // Mode 1 of an element marks it; mode 0 only highlights.
  ASSERT_EQ(S_OK, displayer->ShowElement(KVOBaseUnknown_var(Unk(s.pad)), 1));
  ASSERT_EQ(S_OK, displayer->ShowElement(KVOBaseUnknown_var(Unk(s.pocket)), 0));
  ASSERT_EQ(S_OK, displayer->ShowElement(KVOBaseUnknown_var(Unk(s.hole)), 1));
  EXPECT_EQ(kMarked, Scene::StyleOf(s.pad));
  EXPECT_EQ(kPlain, Scene::StyleOf(s.pocket));
  EXPECT_EQ(3, s.Shown());

  // Taking the pad out brings the count from 3 to 2. The two left had different modes, so showing
  // them again in one common mode would fail one of the style checks below.
  EXPECT_EQ(S_OK, displayer->HideElement(KVOBaseUnknown_var(Unk(s.pad))));
  EXPECT_EQ(2, s.Shown());
  EXPECT_EQ(kPlain, Scene::StyleOf(s.pad));
  EXPECT_EQ(kPlain, Scene::StyleOf(s.pocket));
  EXPECT_EQ(kMarked, Scene::StyleOf(s.hole));
  EXPECT_EQ(S_OK, displayer->HideAll());
  EXPECT_EQ(kPlain, Scene::StyleOf(s.hole));
}

TEST(KVOEDruDisplayerOnKVOFrmWindow, TheShowAttributeIsWrittenOnGeometryOnly) {
  Scene s;
  KVOIDruDisplayer_var displayer = s.WindowDisplayer();
  // The manager is shared by the whole program, so records left by earlier code are dropped before
  // the recording starts.
  KVOVisManager::GetVisManager()->ClearDispatchRecords();
  KVOVisManager::GetVisManager()->RecordDispatches(true);
  EXPECT_EQ(E_FAIL, displayer->HideByProperties(KVOBaseUnknown_var(Unk(s.length))));
  EXPECT_EQ(E_FAIL, displayer->ShowByProperties(NULL_var));
  // A refused call must fail before it notifies the viewers, not merely return an error.
  EXPECT_TRUE(KVOVisManager::GetVisManager()->GetDispatchRecords().empty());

  EXPECT_EQ(S_OK, displayer->HideByProperties(KVOBaseUnknown_var(Unk(s.pad))));
  EXPECT_EQ(1, Scene::ShowOf(s.pad));
  EXPECT_EQ(S_OK, displayer->ShowByProperties(KVOBaseUnknown_var(Unk(s.pad))));
  EXPECT_EQ(0, Scene::ShowOf(s.pad));
  KVOVisManager::GetVisManager()->RecordDispatches(false);
  // Counts only the show attribute's notifications for the pad: one from hiding and one from
  // showing make 2. Other records are ignored.
  int shows = 0;
  for (const auto& r : KVOVisManager::GetVisManager()->GetDispatchRecords())
    if (r.notification == "KVOModifyShowAttribut" && r.object == "Pad.1") ++shows;
  EXPECT_EQ(2, shows);
  KVOVisManager::GetVisManager()->ClearDispatchRecords();
}
