// Headers whose availability follows the current selection set: by interface or filter, by count, by
// constraint, and the edit-component header's menu.
#include <gtest/gtest.h>

#include <functional>

#include "KVOApplication.h"
#include "KVOCSO.h"
#include "KVOCmdStarter.h"
#include "KVOCmdStarterRep.h"
#include "KVODialog.h"
#include "KVODlgPushItem.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOIDescendants.h"
#include "KVOIEditComponent.h"
#include "KVOIMechanicalTool.h"
#include "KVOISketch.h"
#include "KVOPartBuilder.h"
#include "KVOPrtBidonHeaderCSOInterface.h"
#include "KVOPrtCSOHeader.h"
#include "KVOPrtConstraintHeader.h"
#include "KVOPrtDefaultHeader.h"
#include "KVOPrtEditComponentHeader.h"
#include "KVOPrtEditComponentRep.h"
#include "KVOPrtHeaderCSOInterface.h"
#include "KVOPrtHeaderWithCSO.h"
#include "KVOUdfComparisonWindow.h"
#include "KVOWoxFilter.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A part whose features are selected by their paths from the part down, in the current editor.
struct Selection : ::testing::Test {
  // The members are built before this body runs, so the editor is ready to be made current.
  Selection() { KVOFrmEditor::SetCurrentEditor(editor.get()); }
  ~Selection() override { KVOFrmEditor::SetCurrentEditor(nullptr); }

  // The objects are given from the top down; the last one is the deepest, which the headers under
  // test look at.
  KVOClassHandle<KVOPathElement> PathOf(std::initializer_list<KVOBaseUnknown*> objects) {
    KVOClassHandle<KVOPathElement> path(new KVOPathElement);
    for (KVOBaseUnknown* o : objects) path->AddChildElement(o);
    return path;
  }
  // The states a header is asked in, by name.
  enum State { NoSet, Empty, NoFeature, Sketch, Pad, Two, Constraint3D, Constraint2D };
  // Fills the editor's set for the state; the set to hand the header, null for NoSet.
  KVOCSO* Select(State state) {
    // The set is emptied first, so no state carries over paths from the one before.
    KVOCSO* cso = editor->GetCSO();
    cso->Empty();
    KVOBaseUnknown* part = Unk(b.Part());
    KVOBaseUnknown* body = Unk(b.MainBody());
    switch (state) {
      case NoSet:
        return nullptr;
      case Empty:
        break;
      case NoFeature:
        // The path has an element, the document, but no feature in it, which differs from an empty
        // set.
        cso->AddElement(PathOf({static_cast<KVOBaseUnknown*>(b.Document())}).get());
        break;
      case Sketch:
        cso->AddElement(PathOf({part, body, Unk(sketch)}).get());
        break;
      case Pad:
        cso->AddElement(PathOf({part, body, Unk(pad)}).get());
        break;
      case Two:
        cso->AddElement(PathOf({part, body, Unk(sketch)}).get());
        cso->AddElement(PathOf({part, body, Unk(pad)}).get());
        break;
      case Constraint3D:
        // This constraint hangs directly under the part, the one below under a sketch: the
        // difference between the 3D and the 2D state.
        cso->AddElement(PathOf({part, Unk(distance)}).get());
        break;
      case Constraint2D:
        cso->AddElement(PathOf({part, body, Unk(sketch), Unk(coincidence)}).get());
        break;
    }
    return cso;
  }
  // Puts the header in a known state, lets it check the selection and returns its availability.
  // When the check leaves the header alone, the value of before comes back, which is how the tests
  // tell a decision from no decision.
  int After(KVOCommandHeaderWithCSO& header, State state, int before = 1) {
    if (before)
      header.BecomeAvailable();
    else
      header.BecomeUnavailable();
    header.CheckSelection(Select(state));
    return header.IsAvailable();
  }

  KVOApplication app;
  KVOPartBuilder b;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  // These members are initialised in the order they are declared, and later ones use earlier ones:
  // the pad needs the sketch, the constraints need the points. Moving one up would pass an
  // uninitialised pointer.
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* p1 = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* p2 = b.Point(set, "Point.2", 1, 0, 0);
  KVOSpecFeature* distance = b.Constraint(b.Part(), "Distance.1", p1, p2);
  // No second element, for the case of a constraint on one element only.
  KVOSpecFeature* single = b.Constraint(b.Part(), "Fix.1", p1, nullptr, false);
  KVOSpecFeature* coincidence = b.Constraint(sketch, "Coincidence.1", p1, p2, false);
};

using Header = KVOClassHandle<KVOPrtHeaderCSOInterface>;
// A multi of 1 lets several selected paths through, 0 refuses them.
Header ByInterface(const IID& iid, int multi) {
  return Header(new KVOPrtHeaderCSOInterface("Sel", "KVOHalvorn", "None", nullptr, iid, multi));
}
// The filter may be null; the header then has neither a filter nor an interface to go by.
Header ByFilter(const KVOWoxFilter* filter, int multi) {
  return Header(new KVOPrtHeaderCSOInterface("Sel", "KVOHalvorn", "None", nullptr, filter, multi));
}
}  // namespace

TEST_F(Selection, AnInterfaceHeaderAsksTheDeepestFeatureOfTheOneSelectedPath) {
  struct Case {
    const char* name;
    // A function rather than a header, so that each case gets a new one whose starting state can
    // be checked.
    std::function<Header()> make;
    State state;
    int available;
  };
  // Declared ahead of the cases because the headers are given its address, so it has to outlive
  // them.
  KVOWoxFilter sketches;
  sketches.AddAcceptedInterface(&IID_KVOISketch);
  const Case cases[] = {
      {"no set", [] { return ByInterface(IID_KVOISketch, 0); }, NoSet, 1},
      {"an empty set", [] { return ByInterface(IID_KVOISketch, 0); }, Empty, 0},
      {"a path without feature", [] { return ByInterface(IID_KVOISketch, 0); }, NoFeature, 1},
      {"the accepted interface", [] { return ByInterface(IID_KVOISketch, 0); }, Sketch, 1},
      {"another interface", [] { return ByInterface(IID_KVOISketch, 0); }, Pad, 0},
      {"any object answers the root", [] { return ByInterface(IID_KVOBaseUnknown, 0); }, Pad, 1},
      {"several, no multi-selection", [] { return ByInterface(IID_KVOBaseUnknown, 0); }, Two, 0},
      {"several, multi-selection", [] { return ByInterface(IID_KVOIMechanicalTool, 1); }, Two, 1},
      {"a filter that accepts", [&] { return ByFilter(&sketches, 0); }, Sketch, 1},
      {"a filter that refuses", [&] { return ByFilter(&sketches, 0); }, Pad, 0},
      {"a filter decides without feature", [&] { return ByFilter(&sketches, 0); }, NoFeature, 0},
      {"a filter is not asked of several", [&] { return ByFilter(&sketches, 1); }, Two, 1},
      // No filter given: no interface to answer either.
      {"no filter, a feature", [] { return ByFilter(nullptr, 0); }, Pad, 0},
      {"no filter, no feature", [] { return ByFilter(nullptr, 0); }, NoFeature, 1},
  };
  for (const Case& c : cases) {
    Header header = c.make();
    EXPECT_EQ(0, header->IsAvailable()) << c.name << ": made unavailable";
    // The header starts in the opposite of the expected state. For "no set" it starts unavailable
    // and must become available, so a check that did nothing would fail.
    EXPECT_EQ(c.available, After(*header.get(), c.state, 1 - c.available)) << c.name;
  }
}

TEST_F(Selection, ACountHeaderNeedsASetOfItsMinimumCount) {
  struct Case {
    int minimum;
    State state;
    int available;
  };
  // A set with at least the minimum number of paths is enough: one pad satisfies 1 but not 2, and
  // an empty set satisfies 0. No set at all makes this header unavailable, where the interface
  // header becomes available.
  const Case cases[] = {{1, NoSet, 0}, {1, Empty, 0}, {1, Pad, 1}, {2, Pad, 0}, {2, Two, 1}, {0, Empty, 1}};
  for (const Case& c : cases) {
    KVOClassHandle<KVOPrtHeaderWithCSO> header(
        new KVOPrtHeaderWithCSO("Count", "KVOHalvorn", "None", nullptr, c.minimum));
    EXPECT_EQ(c.available, After(*header.get(), c.state, 1 - c.available))
        << "minimum " << c.minimum << ", state " << c.state;
  }
}

TEST_F(Selection, AConstraintHeaderInModeThreeWantsAConstraintOfSeveralElementsOutsideSketches) {
  struct Case {
    int mode;
    State state;
    int before, available;
  };
  // The starting state is part of the case because without a set this header keeps it: 1 stays 1
  // and 0 stays 0. The other rows start from the opposite of what they expect. Two selected
  // features pass in mode 3 though neither is a constraint, and in mode 0 even a single pad does.
  const Case cases[] = {
      {3, NoSet, 1, 1},        {3, NoSet, 0, 0},        {3, Empty, 1, 0}, {3, Two, 0, 1},
      {3, Constraint3D, 0, 1}, {3, Constraint2D, 1, 0}, {3, Pad, 1, 0},   {0, Pad, 0, 1},
  };
  for (const Case& c : cases) {
    KVOClassHandle<KVOPrtConstraintHeader> header(
        new KVOPrtConstraintHeader("Cst", "KVOHalvorn", "None", nullptr, c.mode));
    EXPECT_EQ(c.available, After(*header.get(), c.state, c.before))
        << "mode " << c.mode << ", state " << c.state;
  }
  // A constraint on one element only.
  KVOClassHandle<KVOPrtConstraintHeader> header(
      new KVOPrtConstraintHeader("Cst", "KVOHalvorn", "None", nullptr, 3));
  // None of the named states selects this constraint, so the set is filled by hand.
  editor->GetCSO()->Empty();
  editor->GetCSO()->AddElement(PathOf({Unk(b.Part()), Unk(single)}).get());
  header->CheckSelection(editor->GetCSO());
  EXPECT_EQ(0, header->IsAvailable());
}

// In a comparison window, the set of the side the user works in stands for the editor's.
TEST_F(Selection, InAComparisonWindowItsSecondSidesSetDecides) {
  KVOClassHandle<KVOFrmLayout> layout(new KVOFrmLayout);
  // The window has to be the current one of the current layout for the header to take its sides
  // into account.
  KVOFrmLayout::SetCurrentLayout(layout.get());
  auto* window = new KVOUdfComparisonWindow("Compare", editor.get(), Unk(b.Part()), Unk(b.Part()));
  layout->AddWindow(window);
  layout->SetCurrentWindow(window);
  Header header = ByInterface(IID_KVOISketch, 0);
  // The editor's set holds a pad, which the sketch header refuses, and side 1 gets a sketch, which
  // it accepts. The availability therefore tells which set was read.
  KVOCSO* editorSet = Select(Pad);
  window->GetCSO(1)->AddElement(PathOf({Unk(b.Part()), Unk(b.MainBody()), Unk(sketch)}).get());
  window->SetWorkedSide(1);
  header->CheckSelection(editorSet);
  EXPECT_EQ(1, header->IsAvailable()) << "side 1 holds a sketch";
  window->SetWorkedSide(0);
  // The argument is the same set as before; only the worked side has changed.
  header->CheckSelection(editorSet);
  EXPECT_EQ(0, header->IsAvailable()) << "side 0: the editor's set";
  // The layout ends with this test and must not stay current.
  KVOFrmLayout::SetCurrentLayout(nullptr);
}

TEST_F(Selection, HeadersAnswerTheirResourcesAndContexts) {
  KVOClassHandle<KVOPrtDefaultHeader> plain(
      new KVOPrtDefaultHeader("Plain", "KVOHalvorn", "None", nullptr, 1));
  KVOClassHandle<KVOPrtCSOHeader> cso(
      new KVOPrtCSOHeader("Cso", "KVOHalvorn", "None", nullptr, IID_KVOISketch, 0));
  KVOClassHandle<KVOPrtBidonHeaderCSOInterface> bidon(
      new KVOPrtBidonHeaderCSOInterface("Bidon", "KVOHalvorn", "None", nullptr, 0));
  KVOClassHandle<KVOPrtHeaderWithCSO> count(
      new KVOPrtHeaderWithCSO("Count", "KVOHalvorn", "None", nullptr, 1));
  KVOClassHandle<KVOPrtConstraintHeader> cst(
      new KVOPrtConstraintHeader("Cst", "KVOHalvorn", "None", nullptr, 3));
  Header byInterface = ByInterface(IID_KVOISketch, 0);
  // own and above are the resource files at levels 0 and 1, meta is the class name the header
  // reports, and contexts is its answer for both values asked below. The names need not agree: the
  // constraint header answers its base's name for both file and class, the bidon header only for
  // the file.
  struct Case {
    KVOCommandHeader* header;
    const char *own, *above, *meta;
    int contexts;
  };
  const Case cases[] = {
      {plain.get(), "KVOPrtDefaultHeader", "KVOCommandHeader", "KVOPrtDefaultHeader", 1},
      {byInterface.get(), "KVOPrtHeaderCSOInterface", "KVOCommandHeader", "KVOPrtHeaderCSOInterface", 1},
      {cso.get(), "KVOPrtCSOHeader", "KVOPrtHeaderCSOInterface", "KVOPrtCSOHeader", 1},
      {bidon.get(), "KVOPrtHeaderCSOInterface", "KVOCommandHeader", "KVOPrtBidonHeaderCSOInterface", 0},
      {count.get(), "KVOPrtHeaderWithCSO", "KVOCommandHeader", "KVOPrtHeaderWithCSO", 0},
      {cst.get(), "KVOPrtHeaderWithCSO", "KVOCommandHeader", "KVOPrtHeaderWithCSO", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.own, c.header->GetResourceFile(0).str()) << c.meta;
    EXPECT_EQ(c.above, c.header->GetResourceFile(1).str()) << c.meta;
    // Level 2 ends at the common base for all of them. For the headers that reach it at level 1
    // already, asking further gives the same name again.
    EXPECT_EQ("KVOCommandHeader", c.header->GetResourceFile(2).str()) << c.meta;
    EXPECT_STREQ(c.meta, c.header->IsA());
    // The constructors were given the name with a KVO prefix, which the header strips.
    EXPECT_EQ("Halvorn", c.header->GetFW().str()) << c.meta;
    EXPECT_EQ(c.contexts, c.header->GetAvailability(8)) << c.meta;
    EXPECT_EQ(c.contexts, c.header->GetAvailability(16)) << c.meta;
  }
  EXPECT_FALSE(count->IsAKindOf("KVOCommandHeaderWithCSO")) << "its meta-description names the plain header";
  EXPECT_EQ(0, bidon->IsAvailable()) << "made with state 0";
}

namespace {
// Another library's editable components of geometrical sets: what each set holds.
class SetComponents : public KVOIEditComponent {
  KVO_DECLARE_CLASS
 public:
  // Makes a new list of the set's direct children and hands it to the caller, who has to delete
  // it. The children are read from the object this extension sits on, reached through GetImpl(0).
  KVOListValKVOBaseUnknown_var* GetComponents() override {
    auto* components = new KVOListValKVOBaseUnknown_var;
    KVOListValKVOISpecObject_var children;
    KVOIDescendants_var(GetImpl(0))->GetDirectChildren(nullptr, children);
    for (const KVOISpecObject_var& child : children) components->Append(KVOBaseUnknown_var(child.get()));
    return components;
  }
};
// The extension is tied to the type name given last. The geometrical set below answers with
// components through it, while the pad, of another type, has none.
KVO_IMPLEMENT_EXTENSION(SetComponents, CodeExtension, KVOBaseUnknown, "HYXTool")
KVO_BOA(KVOIEditComponent, SetComponents)
}  // namespace

TEST_F(Selection, TheEditComponentMenuOffersTheComponentsWithAnAlias) {
  KVOClassHandle<KVOPrtEditComponentHeader> header(
      new KVOPrtEditComponentHeader("EditComponent", "KVOHalvorn", "None", nullptr));
  KVOClassHandle<KVODialog> menu(new KVODialog(nullptr, "Menu"));  // and its creation reference
  KVOClassHandle<KVOCmdStarter> starter(new KVOCmdStarter("EditComponent", 2));
  starter->Release();  // the handle holds it now

  // Without an object, or with one that has no components, the menu is empty.
  for (KVOBaseUnknown_var object : {KVOBaseUnknown_var(), KVOBaseUnknown_var(Unk(pad))}) {
    // The object is set before the representation is made, because the menu items are filled from
    // it at that point.
    header->SetObject(object);
    auto* rep = dynamic_cast<KVOPrtEditComponentRep*>(header->CreateMenuRep(starter.get(), menu.get()));
    ASSERT_NE(nullptr, rep);
    EXPECT_EQ(0, rep->GetItems().Size());
    // The starter is freed again, so the next round can put a new representation on it.
    header->DestroyMenuRep(starter.get());
    EXPECT_EQ(nullptr, starter->GetRep());
  }

  // This set holds Point.1 and Point.2, hence two components and two items.
  header->SetObject(KVOBaseUnknown_var(Unk(set)));
  auto* rep = dynamic_cast<KVOPrtEditComponentRep*>(header->CreateCtxMenuRep(starter.get(), menu.get()));
  ASSERT_NE(nullptr, rep);
  EXPECT_EQ(rep, starter->GetRep());
  EXPECT_EQ(2, rep->GetComponents().Size());
  ASSERT_EQ(2, rep->GetItems().Size());
  // The items are numbered from 1, so the last valid index equals the size.
  EXPECT_EQ("Edit Point.1", rep->GetItems()[1]->GetTitle().str());
  EXPECT_EQ("Edit Point.2", rep->GetItems()[2]->GetTitle().str());

  // Out of range, nothing is started.
  rep->EditComponent(0);
  rep->EditComponent(3);
  EXPECT_EQ(0, KVOApplication::CountActivationRequests());
  // The second item edits the second point: it is selected under the UI-active part.
  editor->GetUIActiveObject() = *PathOf({Unk(b.Part())}).get();
  rep->GetItems()[2]->Press();
  // Pressing only requests the activation; the selection changes once the idle pass has run the
  // command.
  EXPECT_EQ(1, KVOApplication::CountActivationRequests());
  app.RunIdle();
  ASSERT_EQ(1, editor->GetCSO()->GetSize());
  auto* selected = dynamic_cast<KVOPathElement*>(editor->GetCSO()->GetElement(1));
  ASSERT_NE(nullptr, selected);
  // Elements count from 1 as well, so the element at GetSize() is the deepest one. It has to be
  // the point itself, compared by implementation.
  EXPECT_EQ(Unk(p2)->GetImpl(0), selected->GetElement(selected->GetSize())->GetImpl(0));

  header->DestroyCtxMenuRep(starter.get());
  EXPECT_EQ(nullptr, starter->GetRep());
  // The resources come from the activating header, yet the class name reported below is the plain
  // header's.
  EXPECT_EQ("KVOFrmActivateHeader", header->GetResourceFile(0).str());
  EXPECT_EQ("KVOCommandHeader", header->GetResourceFile(1).str());
  EXPECT_STREQ("KVOCommandHeader", header->IsA());
  // The menu's items go with it.
  menu->RequestDelayedDestruction();
  app.RunIdle();
  app.RunIdle();
}
