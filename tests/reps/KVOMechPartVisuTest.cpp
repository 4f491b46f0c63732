// The part letter: what the part's rep shows of its content, the 2D-layout provider it registers once,
// and the refreshes it takes itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "KVO3DBagRep.h"
#include "KVOAppendConstraint.h"
#include "KVOCallbackManager.h"
#include "KVOExtIVisu.h"
#include "KVOFrmEditor.h"
#include "KVOGofProviderServices.h"
#include "KVOI3DVisuProvider.h"
#include "KVOIDimDimensionStyle.h"
#include "KVOIUnfoldedGeoVisu.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOMechPartModelEvent.h"
#include "KVOMechPartVisu.h"
#include "KVOMechToolVisu.h"
#include "KVOModify.h"
#include "KVONotificationDispatcher.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVORepsTestObjects.h"
#include "KVOSpecContainer.h"
#include "KVOViewer.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxModify.h"
#include "KVOWoxToolVisuAbstract.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
// Counts the layout provider's GetChildren calls over the whole test process. It is not reset
// between tests, so a test takes its value first and compares the difference.
int g_providerQueries = 0;

// The 2D-layout provider of the sibling library, as a test gives it: it shows nothing of its own.
class KVORepsLayoutProvider : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // Answers with a new empty list and S_OK, so a build that asks this provider gains no child from
  // it; the counter is the only trace of the call.
  HRESULT GetChildren(KVOBaseUnknown*, KVOListValKVOBaseUnknown_var** children) {
    ++g_providerQueries;
    *children = new KVOListValKVOBaseUnknown_var;
    return S_OK;
  }
};
KVO_IMPLEMENT_EXTENSION(KVORepsLayoutProvider, DataExtension, KVOBaseUnknown, "KVOW7Mayout_3DVisuProvider")
KVO_TIE(KVOI3DVisuProvider, KVORepsLayoutProvider)

// A provider of another library that shows the objects it is given, whatever it is asked for.
class KVORepsShowingProvider : public KVOBaseUnknown {
  // The late type named in the macro below must match the one a test passes to KVOObject, since
  // that name ties the object to this implementation.
  KVO_DECLARE_CLASS
 public:
  // Filled by the test through the implementation pointer, also between two fills of the part's
  // rep.
  KVOListValKVOBaseUnknown_var shown;
  // Hands out a copy, so a later Append to the member changes what the next call gives and not a
  // list already given.
  HRESULT GetChildren(KVOBaseUnknown*, KVOListValKVOBaseUnknown_var** children) {
    *children = new KVOListValKVOBaseUnknown_var(shown);
    return S_OK;
  }
};
KVO_IMPLEMENT_EXTENSION(KVORepsShowingProvider, DataExtension, KVOBaseUnknown, "KVORepsObjectsProvider")
KVO_TIE(KVOI3DVisuProvider, KVORepsShowingProvider)

KVOMechPartVisu* PartLetterOf(KVOSpecFeature* part) {
  // Null when the part has no envelope or when the letter is of another class, so callers assert
  // on it before use.
  auto* envelope = EnvelopeOf<KVOWoxVisu>(part);
  return envelope ? dynamic_cast<KVOMechPartVisu*>(envelope->GetLetter()) : nullptr;
}

// How often each object has a rep anywhere under the rep.
void CountReps(KVORep* rep, std::map<std::string, int>& seen) {
  const KVOListPtrKVORep* children = rep ? rep->GetChildren() : nullptr;
  // A null rep or one without a child list walks an empty list, which lets the recursion end
  // without a check at the call.
  for (KVORep* child : children ? *children : KVOListPtrKVORep()) {
    if (!child) break;
    // A rep whose object is no feature is not counted, but its children are still visited below,
    // so features held under geometry or plain bags are found too.
    if (KVOSpecFeature* f = KVOSpecFeature::From(child->GetIdentificator().GetId()))
      ++seen[f->GetAlias().str()];
    CountReps(child, seen);
  }
}

// Keeps the parameter setting for one scope. The end writes 0 and not the former value, so these
// must not be nested. Declare it before the model whose reps depend on it.
struct ParameterDisplay {
  explicit ParameterDisplay(int on) {
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("ParametersInGeometry", on);
  }
  ~ParameterDisplay() {
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("ParametersInGeometry", 0);
  }
};

// An editor on the document, current while it lives, in which the part can be made UI-active.
struct Edition {
  KVOClassHandle<KVOFrmEditor> editor;
  explicit Edition(KVODocument* document) : editor(new KVOFrmEditor(static_cast<KVOIProviders*>(document))) {
    KVOFrmEditor::SetCurrentEditor(editor.get());
  }
  // The active object is cleared while the editor is still the current one; only then is the
  // current editor taken away, so the next test starts without either.
  ~Edition() {
    editor->SetUIActiveObject(KVOPathElement());
    KVOFrmEditor::SetCurrentEditor(nullptr);
  }
  // A null part leaves the path empty, which ends the activation: Activate(nullptr) is how a test
  // stops editing.
  void Activate(KVOSpecFeature* part) {
    KVOPathElement path;
    if (part) path.AddChildElement(Unk(part));
    editor->SetUIActiveObject(path);
  }
};

// The part's rep built again, by alias.
std::string Rebuilt(KVOSpecFeature* part) {
  KVOI3DGeoVisu_var visu(Unk(part));
  // Marking the rep stale first makes GiveRep fill it again; otherwise the aliases could be those
  // from before the change under test.
  visu->SetRepNotUpToDate();
  return AliasesShown(visu->GiveRep());
}

// A main body of a pad and two pockets, the second after the current feature, a geometrical set of a
// point, and a material put on the part; updated.
struct Model {
  // The members are built in the order they are declared: the builder has to come first, the
  // sketch before the solids that use it, and the set before its point.
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* pocket1 = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  KVOSpecFeature* pocket2 = b.Pocket(b.MainBody(), "Pocket.2", sketch);
  KVOSpecFeature* gs = b.Set("GS.1", false);
  KVOSpecFeature* point = b.Point(gs, "Point.1", 0, 0, 0);
  KVOSpecFeature* material = b.Add(b.Part(), "PositionedMaterial", "Material.1");
  Model() {
    // The current feature is moved back to the first pocket before the update, which leaves
    // Pocket.2 behind it while still in the body.
    b.SetCurrent(pocket1);
    KVOISpecObject_var(Unk(b.Part()))->Update();
  }
};
}  // namespace

TEST(KVOMechPartVisu, EachFeatureIsShownOnceAndOnlyThroughWhatHoldsIt) {
  Model m;
  KVOViewer viewer("Main");
  ASSERT_EQ(S_OK, viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu));
  KVORep* rep = viewer.GetRootRep();
  ASSERT_NE(nullptr, rep);
  // The list holds the direct children of the part's rep only: Point.1 is missing here although it
  // is counted below, because it sits under GS.1.
  EXPECT_EQ("PartBody External References Construction GS.1", AliasesShown(rep));
  std::map<std::string, int> seen;
  // Counts at all depths, so a feature shown both by the part and by its body or set would come
  // out as 2.
  CountReps(rep, seen);
  // A solid after the current feature shows nowhere, even though the part holds it through its body.
  EXPECT_EQ(0, seen.count("Pocket.2"));
  EXPECT_EQ(0, seen.count("Material.1"));
  EXPECT_EQ(1, seen.count("Point.1"));
  for (const auto& [alias, count] : seen) EXPECT_EQ(1, count) << alias;
}

TEST(KVOMechPartVisu, TheLetterOfThe3DViewRegistersTheLayoutProviderOnceAndTheUnfoldedOneNever) {
  Model m;
  KVOI3DGeoVisu_var visu(Unk(m.b.Part()));
  KVOMechPartVisu* letter = PartLetterOf(m.b.Part());
  ASSERT_NE(nullptr, letter);
  // The flag is up before the first build and must be down after it, as checked below.
  EXPECT_TRUE(letter->GetFlags() & KVOMechPartVisu::LayoutProviderPending);
  const int queries = g_providerQueries;
  for (int build = 0; build < 2; ++build) {
    // BuildRep is called on the letter directly, so both rounds really build; asking the envelope
    // could return the rep of the first round.
    KVOClassHandle<KVORep> bag(letter->BuildRep());
    bag->Destroy();
  }
  KVOListValKVOBaseUnknown_var providers;
  KVOGofProviderServices::ListProvidersFromObject(Unk(m.b.Part()), IID_KVOI3DVisuProvider, providers);
  EXPECT_EQ(1, providers.Size());
  // Two builds give two queries: the first build already asks the provider it has just registered,
  // and the second asks it once more, not twice.
  EXPECT_EQ(queries + 2, g_providerQueries);
  EXPECT_FALSE(letter->GetFlags() & KVOMechPartVisu::LayoutProviderPending);

  // A second model is needed because the first document already lists the provider, which would
  // hide whether the unfolded letter registers one.
  Model other;
  auto* envelope = EnvelopeOf<KVOWoxVisu>(other.b.Part());
  // Built by hand on the envelope of the 3D view; only the interface passed in makes it a letter
  // of the unfolded view.
  KVOMechPartVisu unfolded(envelope, IID_KVOIUnfoldedGeoVisu);
  EXPECT_FALSE(unfolded.GetFlags() & KVOMechPartVisu::LayoutProviderPending);
  KVOClassHandle<KVORep> bag(unfolded.BuildRep());
  bag->Destroy();
  KVOListValKVOBaseUnknown_var none;
  KVOGofProviderServices::ListProvidersFromObject(Unk(other.b.Part()), IID_KVOI3DVisuProvider, none);
  EXPECT_EQ(0, none.Size());
}

TEST(KVOMechPartVisu, ABagCompletedFromOutsideTakesNoFeatureButAnnotations) {
  Model m;
  KVOMechPartVisu* letter = PartLetterOf(m.b.Part());
  KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
  // The model has neither annotations nor measures, so nothing may be added here, although a
  // normal build of the same part shows four children.
  letter->CompleteBag(bag.get());
  EXPECT_EQ("", AliasesShown(bag.get()));
  // The flag marks a fill from outside while it runs; left up, it would make later builds of this
  // letter skip the features.
  EXPECT_FALSE(letter->GetFlags() & KVOMechPartVisu::FillingOutside);
  bag->Destroy();
}

TEST(KVOMechPartVisu, APlainModificationOfThePartEmptiesTheSetsAuxiliaryBagsAndASubclassDoesNot) {
  Model m;
  KVOViewer viewer("Main");
  viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu);
  viewer.GetRootRep();
  auto* envelope = EnvelopeOf<KVOWoxToolVisuAbstract>(m.gs);
  auto* setLetter = dynamic_cast<KVOMechToolVisu*>(envelope->GetLetter());
  ASSERT_NE(nullptr, setLetter);
  KVOMechPartVisu* letter = PartLetterOf(m.b.Part());
  KVOClassHandle<KVO3DBagRep> child(new KVO3DBagRep);
  // This child is a marker: whether it is still in the auxiliary bag tells if the bag was emptied.
  setLetter->GetAuxiliaryBag()->AddChild(child.get());
  // The subclass goes first, since it must leave the marker in place; after the plain modification
  // there would be nothing left to check.
  letter->ModifyRep(KVOWoxModify(Unk(m.b.Part())));
  EXPECT_EQ(1, setLetter->GetAuxiliaryBag()->GetChildren()->Size());
  letter->ModifyRep(KVOModify(Unk(m.b.Part())));
  EXPECT_EQ(0, setLetter->GetAuxiliaryBag()->GetChildren()->Size());
  child->Destroy();
}

TEST(KVOMechPartVisu, MeasuresShowOnlyWhenThePartContainerHoldsExactlyOneContainer) {
  KVORepsEnsureTestTypes();
  struct Case {
    int containers;
    const char* shown;
  } cases[] = {
      {0, "PartBody External References Construction GS.1"},
      {1, "PartBody External References Construction GS.1 Measure.1 Measure.2"},
      // Neither is the measure container.
      {2, "PartBody External References Construction GS.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.containers);
    Model m;
    // The number runs on over the containers, so each measure has its own alias: with two
    // containers they are Measure.1 to Measure.4, and none may show.
    int number = 0;
    for (int i = 0; i < c.containers; ++i) {
      KVOSpecContainer* measures = m.b.Document()->AddMeasureContainer();
      ASSERT_NE(nullptr, measures);
      for (int j = 0; j < 2; ++j)
        measures->CreateFeature(kRepsShownMeasureType, ("Measure." + std::to_string(++number)).c_str());
    }
    // A new letter is made once the containers exist, so that its answer cannot come from a search
    // done before they were added.
    KVOMechPartVisu letter(EnvelopeOf<KVOWoxVisu>(m.b.Part()), IID_KVOI3DGeoVisu);
    EXPECT_EQ(c.containers == 1, letter.GetMeasureContainer() != nullptr);
    KVOClassHandle<KVORep> bag(letter.BuildRep());
    EXPECT_EQ(c.shown, AliasesShown(bag.get()));
    // A bag completed from outside takes the measures too.
    KVOClassHandle<KVO3DBagRep> outside(new KVO3DBagRep);
    letter.CompleteBag(outside.get());
    EXPECT_EQ(c.containers == 1 ? "Measure.1 Measure.2" : "", AliasesShown(outside.get()));
    outside->Destroy();
    bag->Destroy();
  }
}

// Two annotations of the part and one of a sketch in its body; the second of the part shows a
// dimension that is not displayed, the sketch's one a displayed dimension.
struct AnnotatedModel : Model {
  // The base has already updated the part when this runs, so the parameters and annotations are
  // added to a finished model.
  AnnotatedModel() {
    KVORepsEnsureTestTypes();
    KVOSpecFeature* off = b.Add(sketch, "LengthParameter", "D1");
    KVOSpecFeature* on = b.Add(sketch, "LengthParameter", "D2");
    KVOIDimDimensionStyle_var(Unk(off))->SetDisplay(0);
    KVOIDimDimensionStyle_var(Unk(on))->SetDisplay(1);
    b.Add(b.Part(), kRepsShownAnnotationType, "Text.1");
    // Dim.1 refers to the dimension whose display is off. With the parameter setting at 1 it is
    // the one refused, while Text.1 has no dimension and stays.
    b.Add(b.Part(), kRepsShownAnnotationType, "Dim.1")->SetFeatureAttr("Dimension", off);
    b.Add(sketch, kRepsShownAnnotationType, "Dim.2")->SetFeatureAttr("Dimension", on);
  }
};

TEST(KVOMechPartVisu, AnnotationsShowOnlyWhileThePartIsEditedAndARefusedDimensionNotWithParameters) {
  const std::string features = "PartBody External References Construction GS.1";
  struct Case {
    int parameters;
    const char* edited;
  } cases[] = {
      {0, " Text.1 Dim.1"},
      {1, " Text.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters);
    ParameterDisplay parameters(c.parameters);
    AnnotatedModel m;
    // Declared after the model, so it is destroyed before it: the editor lets go of the active
    // part while the document still exists.
    Edition edition(m.b.Document());
    KVOViewer viewer("Main");
    ASSERT_EQ(S_OK, viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu));
    EXPECT_EQ(features, AliasesShown(viewer.GetRootRep()));
    edition.Activate(m.b.Part());
    EXPECT_EQ(features + c.edited, Rebuilt(m.b.Part()));
    // The sketch's annotation is its body's to show, once at most.
    std::map<std::string, int> seen;
    CountReps(viewer.GetRootRep(), seen);
    // Reads as at most one. The index adds a zero when the alias was not seen, so a sketch
    // annotation that is not shown passes too.
    EXPECT_GE(1, seen["Dim.2"]);
    edition.Activate(nullptr);
    EXPECT_EQ(features, Rebuilt(m.b.Part()));
  }
}

TEST(KVOMechPartVisu, AnAppendedConstraintAddsThePartsAnnotationsWithModeBitZeroAndRemovesThemWithout) {
  struct Case {
    int parameters;
    // Only bit zero decides between adding and removing: 5 is 4 + 1 and adds like 1, while 4 lacks
    // the bit and removes like 0.
    KVOZukConstraintMode mode;
    const char* shown;
  } cases[] = {
      {0, 1, "PartBody External References Construction GS.1 Text.1 Dim.1"},
      {0, 5, "PartBody External References Construction GS.1 Text.1 Dim.1"},
      {1, 1, "PartBody External References Construction GS.1 Text.1"},
      {0, 0, "PartBody External References Construction GS.1"},
      {1, 4, "PartBody External References Construction GS.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", parameters " << c.parameters);
    ParameterDisplay parameters(c.parameters);
    AnnotatedModel m;
    Edition edition(m.b.Document());
    KVOViewer viewer("Main");
    viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu);
    // Shown first when they are to be removed, and not when they are to be added.
    if (!(c.mode & 1)) edition.Activate(m.b.Part());
    // Fetched once and read again after the refresh, so the test also shows that ModifyRep changes
    // this very rep and does not replace it.
    KVORep* rep = viewer.GetRootRep();
    KVOMechPartVisu* letter = PartLetterOf(m.b.Part());
    EXPECT_EQ(
        1, letter->ModifyRep(KVOAppendConstraint(Unk(m.b.Part()), KVOBaseUnknown_var(Unk(m.pad)), c.mode)));
    EXPECT_EQ(c.shown, AliasesShown(rep));
    std::map<std::string, int> seen;
    CountReps(rep, seen);
    EXPECT_GE(1, seen["Dim.2"]) << "the sketch's annotation is its body's to show";
  }
}

TEST(KVOMechPartVisu, ADisplayedParameterOfThePartIsAddedOrRemovedAndOneOfAnotherObjectGoesToTheBase) {
  KVORepsEnsureTestTypes();
  const std::string features = "PartBody External References Construction GS.1";
  struct Case {
    const char* name;
    bool aboutPart;
    // For the part, 1 adds the parameter and the other values tried, 2 and 0, both take it away.
    unsigned mode;
    int answer;
    std::string shown;
  } cases[] = {
      {"shown", true, 1, 1, features + " D1"},
      {"display ended", true, 2, 1, features},
      {"another mode", true, 0, 1, features},
      // Not the part's: the letter base leaves it to the adapter, which takes no parameter.
      {"of the body", false, 1, 0, features},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m;
    KVOSpecFeature* parameter = m.b.Add(m.sketch, kRepsShownParameterType, "D1");
    KVOViewer viewer("Main");
    viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu);
    KVORep* rep = viewer.GetRootRep();
    KVOMechPartVisu* letter = PartLetterOf(m.b.Part());
    // The parameter is shown first when its display is to end.
    if (c.aboutPart && c.mode != 1)
      letter->ModifyRep(KVOWoxDisplayParameter(Unk(m.b.Part()), Unk(parameter), 1));
    // The owner named in the notification decides who handles it: with the body as owner the
    // answer is 0 and the part's rep stays as it was.
    KVOSpecFeature* owner = c.aboutPart ? m.b.Part() : m.b.MainBody();
    EXPECT_EQ(c.answer, letter->ModifyRep(KVOWoxDisplayParameter(Unk(owner), Unk(parameter), c.mode)));
    EXPECT_EQ(c.shown, AliasesShown(rep));
  }
}

TEST(KVOMechPartVisu, ProvidersObjectsAreShownAndConnectedToThePartOnceAndAMaterialNever) {
  KVORepsEnsureTestTypes();
  Model m;
  m.b.Add(m.b.Part(), kRepsShownMaterialType, "Material.2");
  // The shown objects live in another document, so the part can reach them only through the
  // provider.
  KVOPartBuilder other;
  KVOSpecFeature* first = other.Add(other.Part(), kRepsShownParameterType, "Shown.1");
  KVOSpecFeature* second = other.Add(other.Part(), kRepsShownParameterType, "Shown.2");
  const KVOBaseUnknown_var provider(new KVOObject("KVORepsObjectsProvider"));
  KVOI3DVisuProvider_var showing(provider.get());
  ASSERT_TRUE(!!showing);
  // The tie gives the interface only; the implementation behind it is needed to fill the list of
  // shown objects.
  auto* shows = KVOImplAs<KVORepsShowingProvider>(showing.get());
  ASSERT_NE(nullptr, shows);
  shows->shown.Append(KVOBaseUnknown_var(Unk(first)));
  // Registered before the viewer asks for the root rep, so the first fill already includes
  // Shown.1.
  ASSERT_EQ(S_OK, m.b.Document()->AddProvider(IID_KVOI3DVisuProvider, showing.get()));
  KVOViewer viewer("Main");
  viewer.SetRoot(Unk(m.b.Part()), IID_KVOI3DGeoVisu);
  const std::string features = "PartBody External References Construction GS.1";
  EXPECT_EQ(features + " Shown.1", AliasesShown(viewer.GetRootRep()));
  // Later fills reach the same objects again, and one shown only from now on.
  shows->shown.Append(KVOBaseUnknown_var(Unk(second)));
  // By the end Shown.1 has gone through three fills and Shown.2 through two, so a connection made
  // anew at each fill would be counted more than once below.
  for (int fill = 0; fill < 2; ++fill) EXPECT_EQ(features + " Shown.1 Shown.2", Rebuilt(m.b.Part()));
  // The part's events subscribe to what each object dispatches: a second subscription would deliver
  // everything twice.
  KVOIWoxPartModelEventManagement_var management(Unk(m.b.Part()));
  auto* partEvents = KVOImplAs<KVOMechPartModelEvent>(management.get());
  ASSERT_NE(nullptr, partEvents);
  for (KVOSpecFeature* f : {first, second}) {
    KVOCallbackManager* callbacks = Unk(f)->GetImpl(0)->GetCallbackManager(false);
    ASSERT_NE(nullptr, callbacks);
    // Lists the events of this object to which the part's event object has subscribed, one entry
    // per subscription, so a repeated connection shows up as a count of 2.
    const std::vector<std::string> events = callbacks->ListEvents(partEvents);
    EXPECT_EQ(1, std::count(events.begin(), events.end(), KVONotificationDispatcher::GetConnexion()))
        << AliasOf(Unk(f));
  }
  std::map<std::string, int> seen;
  CountReps(viewer.GetRootRep(), seen);
  // Material.2 is of a type made for these tests and added after the update; the check at all
  // depths shows that no holder below the part displays it either.
  EXPECT_EQ(0, seen.count("Material.2"));
}
