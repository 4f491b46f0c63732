// A part as the UI-active object of its editor, as the stand-in's frame runs the activation: what the
// activation binds and the deactivation lets go, the contextual menu, the warning of a broken part, the
// order a left sketch is put back in, the drag source and drop target; the part's in-place site, the part
// container's activation and the document's site.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCallOnExit.h"
#include "KVOCmdAccess.h"
#include "KVOCmdContainer.h"
#include "KVODiaNoEngine.h"
#include "KVODlgNotify.h"
#include "KVODocument.h"
#include "KVOEPartBrokenManage.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmWindow.h"
#include "KVOIBloc.h"
#include "KVOIDruPartBrokenManage.h"
#include "KVOISpecAttrAccess.h"
#include "KVOIUIActivate.h"
#include "KVOInPlaceSite.h"
#include "KVOInit.h"
#include "KVOMechPartActivate.h"
#include "KVOMechPartSite.h"
#include "KVOMfModel.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOQXDropSource.h"
#include "KVOQXUpdateHeader.h"
#include "KVOSketcherSettingCtrl.h"
#include "KVOSketcherSettings.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestAxisSystem.h"
#include "KVOTestDocuments.h"
#include "KVOUdfComparisonWindow.h"
#include "KVOVisManager.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
// Drives a part through activation and deactivation in an editor and checks what each step binds,
// sends or lets go. Fixture builds the document, initialises it, and makes a layout and an editor
// current; Activate then builds a path from the document down and hands it to the frame. An empty
// path given to the frame deactivates what was active. Dispatch records, notice records, settings
// and the current editor and layout are shared by the process, so Fixture puts them back in its
// destructor. The last tests ask the part container and the document's site directly, without that
// fixture.
KVOBaseUnknown* Obj(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A line matches when it begins with the prefix, since rfind from position 0 can only find it
// there. The rest of the line is ignored, so a step may carry further text after its name.
bool Has(const std::vector<std::string>& lines, const std::string& prefix) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// Turns the menu into text, so that two states of it can be compared as strings.
std::string Dump(KVOCmdAccess* menu) {
  std::ostringstream out;
  KVOCmdAccess::Dump(menu, out);
  return out.str();
}

// A part of two bodies, each with a sketch, and a geometrical set with a sketch of its own, an empty one
// in the main body, its document initialised as the frame opens one, in the frame's editor.
struct Fixture {
  // The order matters: features are built first, then the document leaves the builder and is
  // initialised, and only then is an editor opened on it. The builder still serves afterwards to
  // reach the part and its bodies. The notices are cleared last, so a test counts only those
  // raised by its own steps.
  Fixture() {
    sketch = b.Sketch(b.MainBody(), "Sketch.1");
    pad = b.Pad(b.MainBody(), "Pad.1", sketch);
    empty = b.Sketch(b.MainBody(), "Sketch.2", 0.0);
    body2 = b.Body("Body.2");
    b.Pad(body2, "Pad.2", b.Sketch(body2, "Sketch.3"));
    set = b.Set("Geometrical Set.1", false);
    looseEmpty = b.Sketch(set, "Sketch.4", 0.0);
    b.SetCurrent(pad);
    doc = Held(b.Release());
    KVOInit_var(Unk(doc.get()))->Init(0);
    KVOFrmLayout::SetCurrentLayout(layout.get());
    editor = KVOClassHandle<KVOFrmEditor>(new KVOFrmEditor(Unk(doc.get())));
    KVOFrmEditor::SetCurrentEditor(editor.get());
    KVODlgNotify::ClearRecords();
  }
  // Runs before the members are destroyed. The editor is closed here only if the test has not
  // closed it already, and idle runs last so that delayed destructions happen while the
  // application is still there.
  ~Fixture() {
    KVOVisManager::GetVisManager()->RecordDispatches(false);
    KVOVisManager::GetVisManager()->ClearDispatchRecords();
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("UpdateMode", 0);
    if (!editor->IsClosed()) editor->Close();
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOFrmLayout::SetCurrentLayout(nullptr);
    KVODlgNotify::ClearRecords();
    app.RunIdle();
  }
  // The path from the document down to the features given, activated by the frame.
  HRESULT Activate(std::initializer_list<KVOSpecFeature*> features) {
    KVOPathElement path(Unk(doc.get()));
    path.AddChildElement(Obj(b.Part()));
    for (KVOSpecFeature* f : features) path.AddChildElement(Obj(f));
    return frame->ActivateInEditor(editor.get(), path);
  }
  KVOMechPartActivate* Activation() { return KVOMechPartActivate::OfPart(Obj(b.Part())); }
  KVOMechPartSite* Site() { return KVOImplAs<KVOMechPartSite>(KVOInPlaceSite_var(Obj(b.Part())).get()); }
  KVOSpecFeature* Current() { return KVOMfModel::GetCurrentFeature(b.Part()); }

  // First among the members so that it is destroyed last, after the editor, the document and the
  // layout.
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOPartBuilder b;
  KVOSpecFeature *sketch, *pad, *empty, *body2, *set, *looseEmpty;
  KVOClassHandle<KVODocument> doc;
  KVOClassHandle<KVOFrmEditor> editor;
};
// Fixture is a base, so its members can be named directly in each TEST_F. Tests that need a fresh
// document per case, or a second part beside it, create a Fixture of their own instead.
struct ActivationTest : ::testing::Test, Fixture {};

}  // namespace

TEST_F(ActivationTest, TheFrameShowsThePartWorkbenchAndTheActivationBindsThePart) {
  // Gives the part an origin that differs from the default point, so that taking it over and
  // dropping it again can both be seen in the editor.
  MakeCurrentAxisSystem(b, 5, 6, 7);
  KVOVisManager::GetVisManager()->RecordDispatches(true);
  ASSERT_EQ(S_OK, Activate({}));
  const std::vector<std::string>& steps = editor->GetActivationRecord();
  EXPECT_TRUE(Has(steps, "workshop PrtWks")) << ::testing::PrintToString(steps);
  EXPECT_TRUE(Has(steps, "default command SelectHeader")) << ::testing::PrintToString(steps);
  EXPECT_EQ("SelectHeader", editor->GetDefaultCommand().str());

  std::vector<std::string> sent;
  // Joins each record into one string, such as "KVOAppendConstraint Part1", to be compared by
  // prefix below.
  for (const auto& r : KVOVisManager::GetVisManager()->GetDispatchRecords())
    sent.push_back(r.notification + " " + r.object);
  ASSERT_FALSE(sent.empty());
  // The part's own constraint has to be the first thing sent; for the two bodies only the presence
  // of their notifications is checked, not their order.
  EXPECT_EQ("KVOAppendConstraint Part1", sent[0]);
  EXPECT_TRUE(Has(sent, "KVOAppendToolConstraint PartBody"));
  EXPECT_TRUE(Has(sent, "KVOAppendToolConstraint Body.2"));
  EXPECT_EQ(KVOMathPoint(5, 6, 7), editor->GetCurrentLocalAxisSystem().origin);

  KVOCallbackManager* onLayout = GetDefaultCallbackManager(layout.get());
  KVOCallbackManager* onEditor = GetDefaultCallbackManager(editor.get());
  EXPECT_TRUE(onLayout->HasClients(KVOFrmEditor::UIACTIVEOBJECT_CHANGED()));
  EXPECT_TRUE(onLayout->HasClients(KVOFrmEditor::SELECTIONSET_ACTIVATED()));
  EXPECT_TRUE(onEditor->HasClients(KVOFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED()));

  // The empty path deactivates the part, and the editor falls back from (5, 6, 7) to the default
  // origin.
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), KVOPathElement()));
  EXPECT_EQ(KVOMathPoint(), editor->GetCurrentLocalAxisSystem().origin);
  EXPECT_EQ(0, Activation()->CountCallbacks()) << "what the activation subscribed goes";

  // Activated again, once the workshop made its headers, it binds the update header to the part.
  ASSERT_EQ(S_OK, Activate({}));
  KVOQXUpdateHeader* header = KVOQXUpdateHeader::GetUpdateHeader();
  ASSERT_NE(nullptr, header);
  EXPECT_EQ("PartUpdate", header->GetArgument().str());
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), KVOPathElement()));
}

// The masks and the working supports of the part are redrawn as the part becomes UI-active and as it
// stops being so; a part without them sends nothing of the kind.
TEST_F(ActivationTest, TheMasksAndWorkingSupportsAreRedrawnAtActivationAndDeactivation) {
  // Answers the sorted names of the objects sent KVOModify since the last call. Idle runs first,
  // so that dispatches left until then are counted, and the records are cleared so that each call
  // covers one step only. Sorting keeps the comparison free of the order of sending.
  auto modified = [this] {
    app.RunIdle();
    std::vector<std::string> sent;
    for (const auto& r : KVOVisManager::GetVisManager()->GetDispatchRecords())
      if (r.notification == "KVOModify") sent.push_back(r.object);
    KVOVisManager::GetVisManager()->ClearDispatchRecords();
    std::sort(sent.begin(), sent.end());
    return sent;
  };
  KVOVisManager::GetVisManager()->RecordDispatches(true);
  ASSERT_EQ(S_OK, Activate({}));
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), KVOPathElement()));
  // One call covers the activation and the deactivation together: neither may send a KVOModify
  // while the part has no mask or support set.
  EXPECT_EQ(std::vector<std::string>{}, modified());

  b.Add(b.Part(), "HYXWSupportSet", "Supports.1");
  b.Add(b.Part(), "HYXMaskSet", "Masks.1");
  // The result is dropped on purpose: it throws away what adding the two sets sent, which would
  // otherwise be counted for the activation that follows.
  modified();
  ASSERT_EQ(S_OK, Activate({}));
  EXPECT_EQ((std::vector<std::string>{"Masks.1", "Supports.1"}), modified());
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), KVOPathElement()));
  EXPECT_EQ((std::vector<std::string>{"Masks.1", "Supports.1"}), modified());
}

// The sketcher takes the user's settings as a part becomes UI-active.
TEST_F(ActivationTest, TheSketcherTakesTheUsersSettingsAtActivation) {
  KVOSketcherSettingCtrl* user = KVOSketcherSettingCtrl::Instance();
  ASSERT_EQ(S_OK, user->WriteSetting("Spacing", 25));
  ASSERT_EQ(S_OK, user->WriteSetting("Snap", 1));
  // The settings outlive the test, so they are put back on scope exit, also when an ASSERT returns
  // early.
  KVOCallOnExit reset([user] {
    user->ResetSettings();
    KVOSketcherSettings::SetSketcherSettings(nullptr);
  });
  // Writing the user's setting does not reach the sketcher by itself: the spacing is still 10 here
  // and becomes 25 only through the activation.
  EXPECT_EQ(10, KVOSketcherSettings::GetSketcherSettings().spacing);
  ASSERT_EQ(S_OK, Activate({}));
  EXPECT_EQ(25, KVOSketcherSettings::GetSketcherSettings().spacing);
  EXPECT_EQ(1, KVOSketcherSettings::GetSketcherSettings().snap);
  EXPECT_EQ(0, KVOSketcherSettings::GetSketcherSettings().grid);
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), KVOPathElement()));
}

// The deactivation leaves the layout the activation subscribed to, though another is current by then.
TEST_F(ActivationTest, TheDeactivationLeavesTheLayoutItSubscribedTo) {
  ASSERT_EQ(S_OK, Activate({}));
  KVOClassHandle<KVOFrmLayout> other(new KVOFrmLayout);
  // Makes the other layout current before the deactivation, so code that unsubscribed from the
  // current layout would miss the one subscribed to.
  KVOFrmLayout::SetCurrentLayout(other.get());
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), KVOPathElement()));
  EXPECT_FALSE(GetDefaultCallbackManager(layout.get())->HasClients(KVOFrmEditor::UIACTIVEOBJECT_CHANGED()));
  EXPECT_FALSE(GetDefaultCallbackManager(layout.get())->HasClients(KVOFrmEditor::SELECTIONSET_ACTIVATED()));
  // Put back before the handle to the other layout goes out of scope, so that the current layout
  // is not one about to be destroyed.
  KVOFrmLayout::SetCurrentLayout(layout.get());
}

TEST_F(ActivationTest, TheContextualMenuIsExtendedOnce) {
  KVOCmdContainer* menu = Activation()->GetContextualMenu();
  ASSERT_NE(nullptr, menu);
  const std::string first = Dump(menu->GetChild());
  // A second request answers the same menu with the same text, so the entries were not appended
  // twice.
  EXPECT_EQ(menu, Activation()->GetContextualMenu());
  EXPECT_EQ(first, Dump(menu->GetChild()));
  std::vector<std::string> names;
  for (KVOCmdAccess* item = menu->GetChild(); item; item = item->GetNext()) {
    names.push_back(item->GetName().str());
    EXPECT_EQ(2, item->GetPersistence()) << names.back();
  }
  EXPECT_EQ((std::vector<std::string>{"Separator1", "SetCurrentFeatureCSO", "Separator2", "EditTranslation",
                                      "Separator3", "ParentChildren", "UpdateCSOHeader", "Replace"}),
            names);
}

TEST(KVOMechPartActivate, ABrokenPartWarnsAtEachActivationAndTheNextSoundOnePopsOnce) {
  // Supplies the application, frame and editor for both parts. Declared first, it also outlives
  // the sound part's document.
  Fixture broken;
  KVOPartBuilder soundBuilder;
  KVOClassHandle<KVODocument> sound = Held(soundBuilder.Release());
  // Sets the diagnosis straight on the implementation behind the interface, so the part counts as
  // broken without holding any backup feature.
  KVOImplAs<KVOEPartBrokenManage>(KVOIDruPartBrokenManage_var(Obj(broken.b.Part())).get())
      ->SetDiagnosis(1, KVOUnicodeString("Part1 is broken"));
  KVOPathElement soundPath(Unk(sound.get()));
  soundPath.AddChildElement(Obj(soundBuilder.Part()));
  const std::vector<KVOString> pushed{KVOString("PartComparisonTopic")};

  ASSERT_EQ(S_OK, broken.Activate({}));
  EXPECT_EQ(pushed, broken.editor->GetCommandSets());
  ASSERT_EQ(1u, KVODlgNotify::GetRecords().size());
  EXPECT_EQ("Part1 is broken", KVODlgNotify::GetRecords()[0].text);
  EXPECT_NE(0u, KVODlgNotify::GetRecords()[0].style & 0x8000000);

  // The switch to the sound part takes off the command set pushed for the broken one, and the
  // pushed mark returns to 0.
  ASSERT_EQ(S_OK, broken.frame->ActivateInEditor(broken.editor.get(), soundPath));
  EXPECT_TRUE(broken.editor->GetCommandSets().empty());
  EXPECT_EQ(0, KVOMechPartActivate::IsPartComparisonPushed());
  ASSERT_EQ(S_OK, broken.frame->ActivateInEditor(broken.editor.get(), KVOPathElement()));
  // The sound part is activated a second time with nothing pushed any more; the list of command
  // sets must stay empty and no notice may be added.
  ASSERT_EQ(S_OK, broken.frame->ActivateInEditor(broken.editor.get(), soundPath));
  EXPECT_TRUE(broken.editor->GetCommandSets().empty());
  EXPECT_EQ(1u, KVODlgNotify::GetRecords().size()) << "one notice, for the broken part";

  // Returning to the broken part pushes the set again and raises a second notice, so the warning
  // is tied to the activation and not given once per session.
  ASSERT_EQ(S_OK, broken.Activate({}));
  EXPECT_EQ(pushed, broken.editor->GetCommandSets()) << "warned again";
  EXPECT_EQ(2u, KVODlgNotify::GetRecords().size());
  ASSERT_EQ(S_OK, broken.frame->ActivateInEditor(broken.editor.get(), soundPath));
}

// The part is activated, the sketch edited, then the part activated again: the sketch left is put back
// in order.
TEST(KVOMechPartActivate, ASketchLeftIsDiscardedOnlyWhenEmptyInABody) {
  // A sketch is discarded only if it is empty and its father is a body; the empty one in the
  // geometrical set stays. The block's mode changes only under automatic update: from 2 to 3 for
  // the discarded sketch, from 3 to 2 for a kept one, while a kept one in mode 1 or 2 stays as it
  // was.
  struct Case {
    const char* name;
    // A pointer to member and not to a feature, because each case builds its own Fixture and the
    // feature does not exist yet when the table is written.
    KVOSpecFeature* Fixture::*sketch;
    int updateMode;
    bool discarded;
    int blockBefore, blockAfter;  // the mode of the sketch's constraint block
  } cases[] = {
      {"an empty sketch in a body", &Fixture::empty, 0, true, 2, 2},
      {"an empty sketch in a body, automatic update", &Fixture::empty, 1, true, 2, 3},
      {"a sketch holding a profile in a body", &Fixture::sketch, 0, false, 3, 3},
      {"a sketch holding a profile, automatic update", &Fixture::sketch, 1, false, 2, 2},
      {"a sketch holding a profile, automatic update, block in mode 3", &Fixture::sketch, 1, false, 3, 2},
      {"a sketch holding a profile, automatic update, block in mode 1", &Fixture::sketch, 1, false, 1, 1},
      {"an empty sketch in a geometrical set", &Fixture::looseEmpty, 0, false, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    // Written after the Fixture is made and set back to 0 by its destructor, so one case's mode
    // does not leak into the next.
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("UpdateMode", c.updateMode);
    KVOSpecFeature* sketch = f.*c.sketch;
    KVOSpecFeature* father = sketch->GetFatherFeature();
    KVOIBloc_var block(Obj(sketch));
    ASSERT_TRUE(!!block);
    ASSERT_EQ(S_OK, block->SetMode(c.blockBefore));
    ASSERT_EQ(S_OK, f.Activate({}));
    // Moves the activation from the part down to the sketch; the site notes the sketch, to be
    // dealt with when the part is activated again.
    ASSERT_EQ(S_OK, f.Activate({father, sketch}));
    // Both sides go through GetImpl, because different interface pointers may stand for one and
    // the same feature.
    EXPECT_EQ(Obj(sketch)->GetImpl(0), KVOISpecObject_var(f.Site()->GetLeftSketch().get())->GetImpl(0));
    ASSERT_EQ(S_OK, f.Activate({}));
    EXPECT_FALSE(f.Site()->GetLeftSketch());
    // A discarded sketch is recognised by having no container; the feature object itself can still
    // be asked, which the undo below relies on.
    EXPECT_EQ(c.discarded, sketch->GetContainer() == nullptr);
    EXPECT_EQ(c.blockAfter, block->GetMode());
    if (c.discarded) {
      // One step of its own: an undo gives the sketch back.
      ASSERT_EQ(S_OK, f.editor->GetNoEngine()->Undo());
      EXPECT_NE(nullptr, sketch->GetContainer());
    } else {
      EXPECT_TRUE(sketch->IsUpToDate()) << "the sketch left is updated";
    }
  }
}

TEST_F(ActivationTest, TheDropSourceAndTargetAreMadeOnceAndGoWithTheirEditor) {
  ASSERT_EQ(S_OK, Activate({}));
  KVOCCPDropSource* source = Activation()->GetDropSource();
  ASSERT_NE(nullptr, source);
  EXPECT_EQ(source, Activation()->GetDropSource());
  EXPECT_EQ(source, editor->GetDropSource());
  EXPECT_EQ(editor.get(), dynamic_cast<KVOQXDropSource*>(source)->GetEditor());
  KVOFrmDropTarget* target = Activation()->GetDropTarget();
  ASSERT_NE(nullptr, target);
  EXPECT_EQ(target, Activation()->GetDropTarget());
  EXPECT_EQ(target, editor->GetDropTarget());

  // Closing the editor is what ends the source and the target; the part itself stays and can make
  // new ones.
  editor->Close();
  // Made on the editor that closed, they are no longer answered.
  EXPECT_EQ(nullptr, Activation()->GetDropSource());
  EXPECT_EQ(nullptr, Activation()->GetDropTarget());
  KVOClassHandle<KVOFrmEditor> next(new KVOFrmEditor(Unk(doc.get())));
  // The new source is made on whichever editor is current, so the second editor has to be current
  // before the request.
  KVOFrmEditor::SetCurrentEditor(next.get());
  KVOCCPDropSource* again = Activation()->GetDropSource();
  ASSERT_NE(nullptr, again);
  EXPECT_EQ(next.get(), dynamic_cast<KVOQXDropSource*>(again)->GetEditor());
  // The fixture's destructor closes only its own editor, so this one is closed by the test.
  next->Close();
}

TEST_F(ActivationTest, APartIsNotActivatedInPlaceInAComparisonWindowThatOnlyShows) {
  KVOInPlaceSite_var partSite(Obj(b.Part()));
  ASSERT_TRUE(!!partSite);
  EXPECT_EQ(1, partSite->CanInPlaceActivate()) << "no window";
  auto* comparison = new KVOUdfComparisonWindow("Cmp", editor.get(), Obj(b.Part()), Obj(b.MainBody()));
  layout->AddWindow(comparison);
  layout->SetCurrentWindow(comparison);
  EXPECT_EQ(0, partSite->CanInPlaceActivate());
  // The frame passes the refusal on: while the comparison window only shows, activating the part
  // fails.
  EXPECT_EQ(E_FAIL, Activate({}));
  comparison->SetEditState(1);
  EXPECT_EQ(1, partSite->CanInPlaceActivate());
  auto* plain = new KVOFrmWindow("Plain", editor.get());
  layout->AddWindow(plain);
  layout->SetCurrentWindow(plain);
  // The comparison only shows again, but another window is current, so the part may be activated:
  // the current window decides, not the mere presence of a comparison.
  comparison->SetEditState(0);
  EXPECT_EQ(1, partSite->CanInPlaceActivate());
}

// A sketch edition whose end never came does not refuse the next one once the part was deactivated.
TEST_F(ActivationTest, AnEditionWhoseEndNeverCameIsForgottenWhenThePartIsDeactivated) {
  KVOMechPartSite* site = Site();
  ASSERT_NE(nullptr, site);
  ASSERT_EQ(S_OK, site->SketchActivated(KVOISpecObject_var(Obj(sketch))));
  // One edition at a time: while the first sketch has not been reported as ended, a second is
  // refused.
  EXPECT_EQ(E_FAIL, site->SketchActivated(KVOISpecObject_var(Obj(empty))));
  ASSERT_EQ(S_OK, Activate({}));
  // This deactivation clears the edition left open, which is why the same call for the empty
  // sketch succeeds on the next line.
  ASSERT_EQ(S_OK, frame->ActivateInEditor(editor.get(), KVOPathElement()));
  EXPECT_EQ(S_OK, site->SketchActivated(KVOISpecObject_var(Obj(empty))));
  EXPECT_EQ(S_OK, site->SketchDeactivated(KVOISpecObject_var(Obj(empty))));
}

TEST(KVOPrtContActivate, ThroughAProductThePartIsActivatedInPlaceOfTheContainer) {
  KVOPartBuilder b;
  KVOBaseUnknown* container = static_cast<KVOIContainer*>(b.Document()->GetSpecContainerImpl());
  KVOIUIActivate_var activation(container);
  ASSERT_TRUE(!!activation);
  EXPECT_EQ("KVOPartWks", activation->GetWorkshop().str());
  EXPECT_EQ("SelectHeader", activation->GetDefaultCommand().str());

  // Heads the path with something that is not the part's own document, which is the case where the
  // container gives way to its part.
  KVOClassHandle<KVOObject> product(new KVOObject("Product"));
  KVOPathElement inProduct(product.get());
  inProduct.AddChildElement(container);
  ASSERT_EQ(S_OK, activation->ChangePathToActivate(&inProduct));
  // The size stays 2: the last element is exchanged, container for part, and nothing is appended.
  ASSERT_EQ(2, inProduct.GetSize());
  EXPECT_EQ(Obj(b.Part())->GetImpl(0), inProduct.GetLeafElement()->GetImpl(0));

  KVOPathElement alone(Unk(b.Document()));
  alone.AddChildElement(container);
  // Directly under its own document the container remains the end of the path, though the call
  // still answers S_OK.
  ASSERT_EQ(S_OK, activation->ChangePathToActivate(&alone));
  ASSERT_EQ(2, alone.GetSize());
  EXPECT_EQ(container->GetImpl(0), alone.GetLeafElement()->GetImpl(0));
  EXPECT_EQ(S_OK, activation->ChangePathToActivate(nullptr));

  // A container without a part leaves the path as it is rather than end it with nothing.
  KVODocument* bare = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOPart", &bare));
  KVOClassHandle<KVODocument> held = Held(bare);
  KVOBaseUnknown* empty = static_cast<KVOIContainer*>(bare->GetSpecContainerImpl());
  KVOPathElement noPart(product.get());
  noPart.AddChildElement(empty);
  ASSERT_EQ(S_OK, KVOIUIActivate_var(empty)->ChangePathToActivate(&noPart));
  EXPECT_EQ(empty->GetImpl(0), noPart.GetLeafElement()->GetImpl(0));

  // The container's menu is also made once, and holds the first four entries of the part's menu
  // without those from Separator3 on.
  KVOCmdContainer* menu = activation->GetContextualMenu();
  ASSERT_EQ(menu, activation->GetContextualMenu());
  std::vector<std::string> names;
  for (KVOCmdAccess* item = menu->GetChild(); item; item = item->GetNext())
    names.push_back(item->GetName().str());
  EXPECT_EQ((std::vector<std::string>{"Separator1", "SetCurrentFeatureCSO", "Separator2", "EditTranslation"}),
            names);
}

// The site answers 1 for acceptance, unlike the HRESULT calls elsewhere, where success is S_OK,
// which is 0.
TEST(KVOPartSite, ADocumentSiteAcceptsEverything) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOInPlaceSite_var site(Unk(d.get()));
  ASSERT_TRUE(!!site);
  EXPECT_EQ(1, site->CanInPlaceActivate());
  EXPECT_EQ(1, site->OnInPlaceActivate());
  EXPECT_EQ(1, site->OnInPlaceDeactivate());
  EXPECT_EQ(1, site->OnUIActivate());
  EXPECT_EQ(1, site->OnUIDeactivate());
}
