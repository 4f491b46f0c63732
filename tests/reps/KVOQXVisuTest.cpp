// The base letter: the rep it takes from outside, the vis properties it puts on its rep, the children it
// adds and removes for the append and remove refreshes and by kind, the build-nesting count and the
// update-needed colour.
#include <gtest/gtest.h>

#include "KVOBagRepBuilder.h"
#include "KVOCallOnExit.h"
#include "KVOGetUpdateNeededRGB.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIVisProperties.h"
#include "KVOMechGeomVisu.h"
#include "KVOMechToolVisu.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVORepsTestObjects.h"
#include "KVOUILevelManager.h"
#include "KVOWoxAppend.h"
#include "KVOWoxGeomVisu.h"
#include "KVOWoxRemove.h"
#include "KVOWoxToolVisu.h"

namespace {
// Null when the feature has no envelope, so callers check the result before using it. The pointer
// is borrowed through the envelope and nothing here holds a reference, so use it only while the
// builder that made the feature lives.
KVOQXVisu* LetterOf(KVOSpecFeature* f) {
  auto* envelope = EnvelopeOf<KVOWoxVisu>(f);
  return envelope ? envelope->GetLetter() : nullptr;
}

// A null rep and a rep without a child list both count as 0, so an expectation can compare the
// number without checking first.
int ChildCount(KVORep* rep) {
  const KVOListPtrKVORep* children = rep ? rep->GetChildren() : nullptr;
  return children ? children->Size() : 0;
}

// A child is matched by identity: the object its identificator names must be the feature's own
// implementation 0. A null bag also answers false, so a false answer proves a removal only after
// the same bag was seen to hold the child.
bool Holds(KVORep* bag, KVOSpecFeature* f) {
  const KVOListPtrKVORep* children = bag ? bag->GetChildren() : nullptr;
  if (!children) return false;
  for (KVORep* child : *children)
    if (child && child->GetIdentificator().GetId() == Unk(f)->GetImpl(0)) return true;
  return false;
}
}  // namespace

// The beforeSet counter tells where a refusal happens. It stays 0 for the null rep, goes to 1 for
// the rep accepted and stays 1 for the second one, so both refusals come before the hook runs.
TEST(KVOQXVisu, ARepFromOutsideIsTakenOnlyByALetterWithoutOne) {
  KVOClassHandle<KVORepsTestEnvelope> envelope(new KVORepsTestEnvelope);
  KVORepsTestLetter* letter = envelope->TakeNewLetter();
  KVOClassHandle<KVO3DBagRep> cached(new KVO3DBagRep);
  EXPECT_EQ(E_FAIL, envelope->SetVisuRep(nullptr));
  EXPECT_EQ(0, letter->beforeSet);
  EXPECT_EQ(S_OK, envelope->SetVisuRep(cached.get()));
  EXPECT_EQ(1, letter->beforeSet);
  EXPECT_EQ(cached.get(), envelope->GetRep());
  // A second rep is refused and the first stays.
  KVOClassHandle<KVO3DBagRep> other(new KVO3DBagRep);
  EXPECT_EQ(E_FAIL, envelope->SetVisuRep(other.get()));
  EXPECT_EQ(1, letter->beforeSet);
  EXPECT_EQ(cached.get(), envelope->GetRep());
}

// Each case stores the same five values on the object, applies them and reads the rep back. Show
// goes on unless the rep is show-free, pick and low intensity go on any rep, the layer needs
// keepLayer 0, and rendering needs keepLayer 0 and a solid body.
TEST(KVOQXVisu, VisPropertiesGoOnTheRepByLayerFlagSetKindAndShowFreedom) {
  enum class Rep { ShowFree, Normal, None };
  enum class Object { SolidBody, GeometricalSet, OrderedSet };
  struct Case {
    int keepLayer;
    Object object;
    Rep rep;
    bool show, pickAndLowInt, layer, rendering;  // what the rep takes
  };
  const Case cases[] = {
      {0, Object::SolidBody, Rep::Normal, true, true, true, true},
      {0, Object::GeometricalSet, Rep::Normal, true, true, true, false},
      // An ordered geometrical set is a surface set, not a body, here.
      {0, Object::OrderedSet, Rep::Normal, true, true, true, false},
      {1, Object::SolidBody, Rep::Normal, true, true, false, false},
      {1, Object::GeometricalSet, Rep::Normal, true, true, false, false},
      {1, Object::OrderedSet, Rep::Normal, true, true, false, false},
      {0, Object::SolidBody, Rep::ShowFree, false, true, true, true},
      {0, Object::GeometricalSet, Rep::ShowFree, false, true, true, false},
      {1, Object::OrderedSet, Rep::ShowFree, false, true, false, false},
      {0, Object::SolidBody, Rep::None, false, false, false, false},
      {1, Object::GeometricalSet, Rep::None, false, false, false, false},
      {0, Object::OrderedSet, Rep::None, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "keep layer " << c.keepLayer << ", object " << int(c.object)
                                    << ", rep " << int(c.rep));
    KVOPartBuilder b;
    // The last argument of Set makes the set ordered; the solid body is the part's main body,
    // which exists already.
    KVOSpecFeature* object = c.object == Object::SolidBody        ? b.MainBody()
                             : c.object == Object::GeometricalSet ? b.Set("Geometrical Set.1", false)
                                                                  : b.Set("Geometrical Set.2", true);
    KVOQXVisu* letter = LetterOf(object);
    ASSERT_NE(nullptr, letter);
    // GiveRep is what builds the rep, so the None cases skip it and the letter reaches
    // ApplyVisProperties without one.
    KVORep* rep = c.rep == Rep::None ? nullptr : EnvelopeOf<KVOWoxVisu>(object)->GiveRep();
    // The flag must be on the rep before the properties are applied, since it decides whether the
    // show attribute is taken.
    if (rep) rep->SetShowFree(c.rep == Rep::ShowFree);
    KVOVisPropertiesValues values;
    values.SetShowAttr(1);
    values.SetPickAttr(0);
    values.SetLowIntAttr(1);
    values.SetLayer(7);
    values.SetRenderingAttr(1);
    ASSERT_EQ(S_OK,
              KVOIVisProperties_var(Unk(object))->SetPropertiesAtt(values, KVOVPAllPropertyType, 0, 0, 0));
    letter->ApplyVisProperties(c.keepLayer, nullptr);
    EXPECT_EQ(c.rep == Rep::None ? 0 : 1, letter->HasRep() ? 1 : 0) << "no rep is built for it";
    // Without a rep, the check that none was built is the whole case; the lines below would
    // dereference null.
    if (!rep) continue;
    const KVOVisPropertiesValues& shown = rep->GetGraphicAttributes(0);
    // The five checks share this variable. Each tests SUCCEEDED first, so a number left by the
    // check before, such as the 1 read for show, cannot pass for an attribute that was never set.
    int value = -1;
    EXPECT_EQ(c.show, SUCCEEDED(shown.GetShowAttr(value)) && value == 1);
    EXPECT_EQ(c.pickAndLowInt, SUCCEEDED(shown.GetPickAttr(value)) && value == 0);
    EXPECT_EQ(c.pickAndLowInt, SUCCEEDED(shown.GetLowIntAttr(value)) && value == 1);
    EXPECT_EQ(c.layer, SUCCEEDED(shown.GetLayer(value)) && value == 7);
    EXPECT_EQ(c.rendering, SUCCEEDED(shown.GetRenderingAttr(value)) && value == 1);
  }
}

// ModifyRep answers 1 even when there is no rep to change, so its result does not tell whether the
// child moved; the contents of the bag do.
TEST(KVOQXVisu, AnAppendedOrRemovedChildGoesInOrOutOfTheRepAndTheRefreshIsAlwaysHandled) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  b.SetCurrent(point);  // a body shows nothing while the part has no current feature
  KVOWoxVisu* envelope = EnvelopeOf<KVOWoxVisu>(set);
  // Without a rep: nothing is built for the refresh.
  KVOWoxAppend early(Unk(set), Unk(point));
  EXPECT_EQ(1, envelope->ModifyRep(early));
  EXPECT_FALSE(envelope->GetLetter()->HasRep());
  // The rep is built with the point already in it, which gives the removal something to take out.
  // The same bag pointer serves the later checks, so they also require both refreshes to change
  // that bag in place.
  KVORep* bag = envelope->GiveRep();
  ASSERT_TRUE(Holds(bag, point));
  KVOWoxRemove remove(Unk(set), Unk(point));
  EXPECT_EQ(1, envelope->ModifyRep(remove));
  EXPECT_FALSE(Holds(bag, point));
  KVOWoxAppend append(Unk(set), Unk(point));
  EXPECT_EQ(1, envelope->ModifyRep(append));
  EXPECT_TRUE(Holds(bag, point));
}

// One kind-driven walk serves both directions: the builder function passed in decides whether the
// children found are added or removed. Each kind is added to an empty bag, then removed until the
// bag is empty again.
TEST(KVOQXVisu, ChildrenOfEachKindAreAddedAndRemovedThroughTheBuilder) {
  KVORepsEnsureTestTypes();
  struct Case {
    int kind;
    bool newVisuChildren;
    int added;       // children in the bag after adding
    int staleMarks;  // of the annotation, by the add
  };
  const Case cases[] = {
      // Visu children need the object's visualisation-children interface, which a sketch lacks.
      {0, false, 0, 0},
      {0, true, 0, 0},
      // The displayed parameter only, whichever switch filters them.
      {1, false, 1, 0},
      {1, true, 1, 0},
      // Its two constraints, neither a dimension style.
      {2, false, 2, 0},
      {3, false, 2, 0},
      {3, true, 2, 0},
      // The annotation, rebuilt when added.
      {4, false, 1, 1},
      {4, true, 1, 1},
      {5, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.newVisuChildren ? ", new visu children" : ""));
    KVOUILevelManager::SetActive(KVOUILevelManager::NEW_VISUCHILDREN, c.newVisuChildren);
    // Runs at the end of each iteration, also when an ASSERT leaves the test early, so the switch
    // does not leak into other tests. Declared before the builder, it resets the switch after the
    // builder is gone.
    KVOCallOnExit reset([] { KVOUILevelManager::Reset(); });
    KVOPartBuilder b;
    KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
    b.Constraint(sketch, "Length.1", sketch);
    b.Constraint(sketch, "Coincidence.1", sketch, nullptr, false);
    // One parameter is displayed and one is not, so the count of 1 for kind 1 shows that the
    // hidden one is filtered out.
    KVOSpecFeature* shown = b.Add(sketch, kRepsShownParameterType, "D1");
    KVOSpecFeature* hidden = b.Add(sketch, kRepsShownParameterType, "D2");
    KVOIDimDimensionStyle_var(Unk(shown))->SetDisplay(1);
    KVOIDimDimensionStyle_var(Unk(hidden))->SetDisplay(0);
    KVOSpecFeature* annotation = b.Add(sketch, kRepsShownAnnotationType, "Text.1");
    // The letter belongs to a point in another set, while the children come from the sketch passed
    // as an argument: the walk works on the object it is given, not on the letter's own.
    KVOQXVisu* letter = LetterOf(b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0));
    ASSERT_NE(nullptr, letter);
    KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
    letter->AddChildrenOfKind(c.kind, bag.get(), KVOBaseUnknown_var(Unk(sketch)),
                              &KVOBagRepBuilder::AddChildRep);
    EXPECT_EQ(c.added, ChildCount(bag.get()));
    EXPECT_EQ(c.staleMarks, KVORepsStaleMarks(annotation));
    letter->AddChildrenOfKind(c.kind, bag.get(), KVOBaseUnknown_var(Unk(sketch)),
                              &KVOBagRepBuilder::RemoveChildRep);
    EXPECT_EQ(0, ChildCount(bag.get()));
    EXPECT_EQ(c.staleMarks, KVORepsStaleMarks(annotation)) << "a removal marks nothing";
    // Nothing happens without a bag or an object.
    letter->AddChildrenOfKind(c.kind, nullptr, KVOBaseUnknown_var(Unk(sketch)),
                              &KVOBagRepBuilder::AddChildRep);
    letter->AddChildrenOfKind(c.kind, bag.get(), NULL_var, &KVOBagRepBuilder::AddChildRep);
    EXPECT_EQ(0, ChildCount(bag.get()));
  }
}

// The count is static, so it outlives a test: the first line needs every earlier build to have
// ended, and the last call restores the balance. The argument is a direction, 1 to begin and 0 to
// end, so the depth goes 1, 2, 1, 0.
TEST(KVOQXVisu, BuildsNestAndTheLetterIsFreeOnlyOnceEveryOneEnded) {
  ASSERT_EQ(1, KVOQXVisu::IsBuildFree());
  KVOQXVisu::ChangeBuildNesting(1);
  KVOQXVisu::ChangeBuildNesting(1);
  KVOQXVisu::ChangeBuildNesting(0);
  EXPECT_EQ(0, KVOQXVisu::IsBuildFree());
  KVOQXVisu::ChangeBuildNesting(0);
  EXPECT_EQ(1, KVOQXVisu::IsBuildFree());
}

TEST(KVOQXVisu, TheUpdateNeededColourReplacesTheStoredOneOnlyWhileTheFeatureIsNotUpToDate) {
  KVOPartBuilder b;
  KVOSpecFeature* point = b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0);
  KVOQXVisu* letter = LetterOf(point);
  ASSERT_NE(nullptr, letter);
  KVOVisPropertiesValues green;
  green.SetColor(0, 255, 0);
  ASSERT_EQ(S_OK, KVOIVisProperties_var(Unk(point))->SetPropertiesAtt(green, KVOVPColor, KVOVPPoint, 0, 0));
  unsigned red = 255, g = 0, blue = 0;
  KVOGetUpdateNeededRGB(red, g, blue);
  // Stale must come first: the new point has not been updated yet, and the second pass updates it.
  for (bool upToDate : {false, true}) {
    SCOPED_TRACE(upToDate ? "up to date" : "stale");
    if (upToDate) KVOISpecObject_var(Unk(point))->Update();
    // Starting at -1 shows that the call itself wrote the point type.
    int geomType = -1;
    KVOVisPropertiesValues values;
    ASSERT_EQ(S_OK, letter->GetValuesWithUpdateColor(geomType, values));
    EXPECT_EQ(KVOVPPoint, geomType);
    unsigned r = 0, gr = 0, bl = 0;
    ASSERT_EQ(S_OK, values.GetColor(r, gr, bl));
    // Up to date, the stored green 0, 255, 0 comes back; stale, all three components are those
    // KVOGetUpdateNeededRGB gave.
    EXPECT_EQ(upToDate ? 0u : red, r);
    EXPECT_EQ(upToDate ? 255u : g, gr);
    EXPECT_EQ(upToDate ? 0u : blue, bl);
  }
}
