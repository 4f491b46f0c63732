// The annotation manager: which elements belong with a feature, their temporary show and its restore
// on every way the list goes, and the dimension styles and graphical annotations of features.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOHandle.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIVisProperties.h"
#include "KVOMfViewDefs.h"
#include "KVOUILevelManager.h"
#include "KVOVisuTestModel.h"
#include "KVOWoxAnnotationManager.h"
#include "LifeCycleObject.h"

namespace {
// The new visualisation children for the length of a scope.
struct NewVisuChildren {
  // The destructor switches the level off and does not put back the former state, so a nested
  // scope would also end the setting of the one around it.
  explicit NewVisuChildren(bool on) { KVOUILevelManager::SetActive(KVOUILevelManager::NEW_VISUCHILDREN, on); }
  ~NewVisuChildren() { KVOUILevelManager::SetActive(KVOUILevelManager::NEW_VISUCHILDREN, false); }
};

// These lists count from 1. A null list gives an empty vector, so the tests compare a missing list
// and an empty one alike.
std::vector<std::string> Aliases(const KVOListValKVOBaseUnknown_var* list) {
  std::vector<std::string> aliases;
  if (list)
    for (int i = 1; i <= list->Size(); ++i) aliases.push_back(AliasOf((*list)[i].get()));
  return aliases;
}

// The show a feature's graphic properties hold: 0 shown, 1 hidden.
int ShowOf(KVOSpecFeature* f) {
  KVOVisPropertiesValues values;
  // Stays -1 when the feature has no graphic properties or the query fails, a value that matches
  // neither state the tests expect.
  int show = -1;
  KVOIVisProperties_var properties(Unk(f));
  if (properties && SUCCEEDED(properties->GetProperties(values, KVOVPShow, KVOVPGlobalType)))
    values.GetShowAttr(show);
  return show;
}

// Two pads, the second on the first; the first hidden, so that a temporary show of it is seen. A line
// from a point to itself, and a set.
struct AnnotatedPart {
  // Members are built in the order of their declaration, so the builder has to come first and a
  // feature after those it uses. Pad.1 must precede Pad.2 to become one of its inputs.
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* pad2 = b.Pad(b.MainBody(), "Pad.2", b.Sketch(b.MainBody(), "Sketch.2"));
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* line = b.Line(set, "Line.1", point, point);
  // Declared last and so destroyed first: a manager that still shows elements restores them while
  // the builder and its features exist.
  KVOClassHandle<KVOWoxAnnotationManager> manager{new KVOWoxAnnotationManager};
  AnnotatedPart() {
    KVOVisPropertiesValues hidden;
    hidden.SetShowAttr(1);
    // Pad.1 alone is hidden, so its show tells the states apart: 0 during a temporary show, 1
    // before it and after its restore.
    if (KVOIVisProperties_var properties = Var(pad))
      properties->SetProperties(hidden, KVOVPShow, KVOVPGlobalType);
  }
};
}  // namespace

TEST(KVOWoxAnnotationManager, TheElementsThatBelongWithAFeature) {
  struct Case {
    const char* name;
    bool newVisuChildren;
    // A pointer to member, because the part is built anew for each case and the table exists
    // before any of its features.
    KVOSpecFeature* AnnotatedPart::*feature;
    HRESULT result;
    std::vector<std::string> children;
    int padShow;  // the first pad's, while the elements are shown
  };
  // With the old children Pad.2 brings Pad.1 and Sketch.2, so the hidden Pad.1 turns to 0. With
  // the new ones it brings Sketch.2 alone and Pad.1 stays at 1. Line.1 has Point.1 at both ends,
  // and the list holds it once. Point.1 has nothing to list in either mode, but the old one
  // answers S_OK and the new one E_FAIL.
  const Case cases[] = {
      {"a pad's inputs, shown", false, &AnnotatedPart::pad2, S_OK, {"Pad.1", "Sketch.2"}, 0},
      {"a pad's elements for edition", true, &AnnotatedPart::pad2, S_OK, {"Sketch.2"}, 1},
      {"inputs given twice, once", false, &AnnotatedPart::line, S_OK, {"Point.1"}, 1},
      {"a point without inputs", false, &AnnotatedPart::point, S_OK, {}, 1},
      {"no elements for edition", true, &AnnotatedPart::point, E_FAIL, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnnotatedPart p;
    // Built after the part, so that the part is made with the level off and the level is reset
    // before the part goes.
    NewVisuChildren level(c.newVisuChildren);
    p.manager->SetFeature(Var(p.*c.feature));
    EXPECT_EQ(c.result, p.manager->ShowChildrenOfSketchBasedShape(MfUnsetView));
    EXPECT_EQ(c.children, Aliases(p.manager->GetChildren()));
    EXPECT_EQ(c.padShow, ShowOf(p.pad));
    EXPECT_EQ(S_OK, p.manager->ReleaseChildren());
    EXPECT_EQ(nullptr, p.manager->GetChildren());
    // Holds for every case: where Pad.1 was shown the release hides it again, and where it was not
    // the release leaves it alone.
    EXPECT_EQ(1, ShowOf(p.pad));
  }
}

TEST(KVOWoxAnnotationManager, ElementsShownAreRestoredWhicheverWayTheListGoes) {
  AnnotatedPart p;
  EXPECT_EQ(S_OK, p.manager->ReleaseChildren());  // nothing to release
  // No feature has been given to the manager yet.
  EXPECT_EQ(E_FAIL, p.manager->ShowChildrenOfSketchBasedShape(MfUnsetView));
  p.manager->SetFeature(Var(p.pad2));
  ASSERT_EQ(S_OK, p.manager->ShowChildrenOfSketchBasedShape(MfUnsetView));
  EXPECT_EQ(0, ShowOf(p.pad));
  // A second computation restores the first list's elements before it shows them again, so that they
  // can be shown again and a release restores them.
  ASSERT_EQ(S_OK, p.manager->ShowChildrenOfSketchBasedShape(MfUnsetView));
  EXPECT_EQ(0, ShowOf(p.pad));
  EXPECT_EQ(S_OK, p.manager->ReleaseChildren());
  EXPECT_EQ(1, ShowOf(p.pad));

  // A manager that goes while its elements are shown restores them: the show is not saved.
  ASSERT_EQ(S_OK, p.manager->ShowChildrenOfSketchBasedShape(MfUnsetView));
  EXPECT_EQ(0, ShowOf(p.pad));
  // Assigning an empty handle lets the manager go with no ReleaseChildren before it, so the
  // restore has to come from its destruction.
  p.manager = KVOClassHandle<KVOWoxAnnotationManager>();
  EXPECT_EQ(1, ShowOf(p.pad));
}

TEST(KVOWoxAnnotationManager, AFeatureGoneKeepsThePreviousElements) {
  AnnotatedPart p;
  KVOSpecFeature* pad = p.b.Pad(p.b.MainBody(), "Pad.3", p.b.Sketch(p.b.MainBody(), "Sketch.3"));
  p.manager->SetFeature(Var(pad));
  ASSERT_EQ(S_OK, p.manager->ShowChildrenOfSketchBasedShape(MfUnsetView));
  // Kept to compare the pointer itself: the failing call has to leave the same list in place, not
  // build an equal one.
  KVOListValKVOBaseUnknown_var* before = p.manager->GetChildren();
  // The manager still refers to the pad at this point; once the pad is removed, GetFeature answers
  // none.
  LifeCycleObject_var(Unk(pad))->remove(0);
  EXPECT_FALSE(p.manager->GetFeature());
  EXPECT_EQ(E_FAIL, p.manager->ShowChildrenOfSketchBasedShape(MfUnsetView));
  EXPECT_EQ(before, p.manager->GetChildren());
  // The inputs of Pad.3 are the pad just before it in the body and its own sketch, so Pad.1 is not
  // among them.
  EXPECT_EQ((std::vector<std::string>{"Pad.2", "Sketch.3"}), Aliases(p.manager->GetChildren()));
}

TEST(KVOWoxAnnotationManager, ItsRepIsAnEmptyBag) {
  AnnotatedPart p;
  KVOI3DGeoVisu_var visu(static_cast<KVOBaseUnknown*>(p.manager.get()));
  ASSERT_TRUE(visu);
  KVORep* rep = visu->GiveRep();
  ASSERT_NE(nullptr, rep);
  EXPECT_TRUE(rep->IsAKindOf("KVO3DBagRep"));
  // A rep without a list of children and one with an empty list both count as an empty bag.
  EXPECT_EQ(0, rep->GetChildren() ? rep->GetChildren()->Size() : 0);
}

TEST(KVOWoxAnnotationManager, DimensionStylesOfAFeature) {
  AnnotatedPart p;
  KVOSpecFeature* shown = p.b.Add(p.pad, "LengthParameter", "Shown");
  KVOSpecFeature* hidden = p.b.Add(p.pad, "LengthParameter", "Hidden");
  // The display flag decides whether the style is listed with the old children; with the new ones
  // both parameters are listed.
  KVOIDimDimensionStyle_var(Unk(shown))->SetDisplay(1);
  KVOIDimDimensionStyle_var(Unk(hidden))->SetDisplay(0);
  struct Case {
    const char* name;
    bool newVisuChildren;
    KVOSpecFeature* AnnotatedPart::*feature;
    HRESULT result;
    std::vector<std::string> styles;
  };
  const Case cases[] = {
      {"those displayed", false, &AnnotatedPart::pad, S_OK, {"Shown"}},
      {"every one with the new children", true, &AnnotatedPart::pad, S_OK, {"Shown", "Hidden"}},
      {"none", false, &AnnotatedPart::point, E_FAIL, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewVisuChildren level(c.newVisuChildren);
    // A list already given is replaced.
    auto* styles = new KVOListValKVOBaseUnknown_var;
    // The list goes in by address, because the call replaces the caller's pointer: by a new list,
    // or by null when there are no styles. The test owns what comes back, and deleting null does
    // nothing.
    EXPECT_EQ(c.result, KVOWoxAnnotationManager::GetDimensionStyles(Var(p.*c.feature), &styles));
    EXPECT_EQ(c.styles, Aliases(styles));
    EXPECT_EQ(c.styles.empty(), styles == nullptr);
    delete styles;
  }
  KVOListValKVOBaseUnknown_var* none = nullptr;
  EXPECT_EQ(E_FAIL, KVOWoxAnnotationManager::GetDimensionStyles(KVOBaseUnknown_var(), &none));
  // The pad does have a style to list, so the missing place for the answer is what makes this call
  // fail.
  EXPECT_EQ(E_FAIL, KVOWoxAnnotationManager::GetDimensionStyles(Var(p.pad), nullptr));
}

TEST(KVOWoxAnnotationManager, GraphicalAnnotationsOfAFeature) {
  AnnotatedPart p;
  p.b.Add(p.pad, "GraphicalAnnotation", "Annotation.1");
  KVOSpecFeature* user = p.b.Add(p.b.MainBody(), "UserFeature", "User.1");
  p.b.Add(user, "GraphicalAnnotation", "Annotation.2");
  struct Case {
    const char* name;
    // A handle and not a pointer to member as above, since one case has no feature and User.1 is
    // not a member of the part.
    KVOBaseUnknown_var feature;
    HRESULT result;
    std::vector<std::string> annotations;
  };
  const Case cases[] = {
      {"a feature's descendants", Var(p.pad), S_OK, {"Annotation.1"}},
      {"a user feature's published ones", Var(user), S_OK, {"Annotation.2"}},
      {"none", Var(p.point), E_FAIL, {}},
      {"no feature", KVOBaseUnknown_var(), E_FAIL, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOListValKVOBaseUnknown_var annotations;
    // A stale entry that must be gone afterwards. The failing cases expect an empty list, so the
    // list is emptied even when the answer is E_FAIL.
    annotations.Append(Var(p.set));  // emptied first
    EXPECT_EQ(c.result, KVOWoxAnnotationManager::GetGraphicalAnnotations(c.feature, annotations));
    EXPECT_EQ(c.annotations, Aliases(&annotations));
  }
}
