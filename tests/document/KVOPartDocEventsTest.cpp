// The part document's handlers of its document's events, through the stand-in's undo engine, copy and
// paste events and settings: what a deletion takes out and its undo brings back in tree and display,
// body names, the local axis system, what a paste updates, and the detachment of a child.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOBRepDecode.h"
#include "KVOCCPNotification.h"
#include "KVODiaNoEngine.h"
#include "KVODocEvents.h"
#include "KVODocument.h"
#include "KVOEventSubscriber.h"
#include "KVOFeatureRedrawExt.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOGofLevelManager.h"
#include "KVOIModelFather.h"
#include "KVOIPartDoc.h"
#include "KVOIProperty.h"
#include "KVOISpecAttrAccess.h"
#include "KVOInit.h"
#include "KVOMechPartActivate.h"
#include "KVOMfModel.h"
#include "KVOMfParameterExt.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOPartDoc.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestAxisSystem.h"
#include "KVOTestDocuments.h"
#include "KVOVisManager.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
// The upcast goes through KVOISpecObject, so each feature these tests hand over or compare is the
// same base pointer, whichever helper produced it.
KVOBaseUnknown* Obj(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Whole lines are compared, so "KVODelete Pad.2" is not found inside a longer line. Position and
// repetition do not matter.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A part of two bodies and a geometrical set, its document initialised as the frame opens one, with an
// editor: the body Body.2 holds the current feature.
struct Fixture {
  // The order counts: the builder gives up its document only once the part is complete, Init runs
  // on that finished document, and the editor is made after Init. The builder is still used
  // afterwards for b.Part() and b.MainBody(). Recording is switched on last, after the building
  // steps have been called.
  Fixture() {
    sketch1 = b.Sketch(b.MainBody(), "Sketch.1");
    pad1 = b.Pad(b.MainBody(), "Pad.1", sketch1);
    body2 = b.Body("Body.2");
    sketch2 = b.Sketch(body2, "Sketch.2");
    pad2 = b.Pad(body2, "Pad.2", sketch2);
    set = b.Set("Geometrical Set.1", false);
    point = b.Point(set, "Point.1", 0, 0, 0);
    b.SetCurrent(pad2);
    doc = Held(b.Release());
    KVOInit_var(Unk(doc.get()))->Init(0);
    editor = KVOClassHandle<KVOFrmEditor>(new KVOFrmEditor(Unk(doc.get())));
    KVOFrmLayout::SetCurrentLayout(layout.get());
    KVOFrmEditor::SetCurrentEditor(editor.get());
    KVOFeatureRedrawExt::SetRecording(true);
    KVOVisManager::GetVisManager()->RecordDispatches(true);
  }
  // Recording, the update setting, the current editor and the current layout are shared by the
  // whole process, so each is put back for the next test or row. The current pointers are cleared
  // before the members are released, and the last idle run happens while the application still
  // exists.
  ~Fixture() {
    KVOVisManager::GetVisManager()->RecordDispatches(false);
    KVOVisManager::GetVisManager()->ClearDispatchRecords();
    KVOFeatureRedrawExt::SetRecording(false);
    KVOFeatureRedrawExt::ClearRecords();
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("UpdateMode", 0);
    editor->Close();
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOFrmLayout::SetCurrentLayout(nullptr);
    app.RunIdle();
  }
  // Goes behind the interface to the implementation, because the tests read its callback count and
  // its axis system flag directly.
  KVOPartDoc* PartDoc() { return KVOImplAs<KVOPartDoc>(KVOIPartDoc_var(Unk(doc.get())).get()); }
  KVODiaNoEngine* Engine() { return editor->GetNoEngine(); }
  KVOSpecFeature* Current() { return KVOMfModel::GetCurrentFeature(b.Part()); }
  // The dispatches the display received since the last call, each "notification object".
  std::vector<std::string> Dispatched() {
    // Idle work runs first, so dispatches left for idle time are in the records before they are
    // read.
    app.RunIdle();
    std::vector<std::string> lines;
    for (const auto& r : KVOVisManager::GetVisManager()->GetDispatchRecords())
      lines.push_back(r.notification + " " + r.object);
    KVOVisManager::GetVisManager()->ClearDispatchRecords();
    return lines;
  }
  std::vector<std::string> Redrawn() {
    std::vector<std::string> lines = KVOFeatureRedrawExt::GetRecords();
    KVOFeatureRedrawExt::ClearRecords();
    return lines;
  }

  // Members are destroyed in reverse order: the editor goes first, then the layout and the
  // document, and the application last. Moving app down would let it go while the others still
  // exist.
  KVOApplication app;
  KVOPartBuilder b;
  // Plain pointers that own nothing here. The tests go on using them after remove(0), when
  // GetContainer() answers null and an undo can still bring the feature back.
  KVOSpecFeature *sketch1, *pad1, *body2, *sketch2, *pad2, *set, *point;
  KVOClassHandle<KVODocument> doc;
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOClassHandle<KVOFrmEditor> editor;
};
// The set-up is a base of its own rather than part of the test class, so the paste test can make a
// new one for each of its rows.
struct EventsTest : ::testing::Test, Fixture {};
}  // namespace

TEST_F(EventsTest, InitSubscribesTheFiveHandlersOnce) {
  // The fixture has already called Init once, so this count is the one after a first call. The
  // second call below must leave it at 7 and not raise it.
  const int subscribed = PartDoc()->CountCallbacks();
  KVOInit_var(Unk(doc.get()))->Init(0);
  EXPECT_EQ(subscribed, PartDoc()->CountCallbacks());
  EXPECT_EQ(7, subscribed) << "five document events and the graphic-property transaction's two";
}

TEST_F(EventsTest, UndoOfADeletionBringsTheBodyBackInTreeDisplayAndCurrentAndRedoTakesItOut) {
  body2->remove(0);
  ASSERT_EQ(nullptr, body2->GetContainer());
  // What the deletion itself dispatched and redrew is thrown away here, so the checks below see
  // what the undo caused.
  Dispatched();
  Redrawn();
  ASSERT_EQ(S_OK, Engine()->Undo());
  EXPECT_EQ(pad2, Current());
  const std::vector<std::string> redrawn = Redrawn();
  for (const char* node : {"Body.2", "Sketch.2", "Pad.2"}) EXPECT_TRUE(Has(redrawn, node)) << node;
  const std::vector<std::string> shown = Dispatched();
  EXPECT_TRUE(Has(shown, "KVOWoxModifySolid Body.2")) << "the body's solid is shown again";

  ASSERT_EQ(S_OK, Engine()->Redo());
  EXPECT_EQ(nullptr, body2->GetContainer());
  const std::vector<std::string> retired = Dispatched();
  EXPECT_TRUE(Has(retired, "KVODelete Body.2"));
  EXPECT_TRUE(Has(retired, "KVODelete Pad.2"));
  // No axis system took part in this deletion, so neither its undo nor its redo may set the flag.
  EXPECT_EQ(0, PartDoc()->IsAxisSystemTouched());
}

// The undo and the redo of a deletion let go what picks decoded of the deleted features' cells, unless it
// is held elsewhere; what was decoded of other features stays.
TEST_F(EventsTest, AnUndoOrRedoLetsGoThePicksOfTheFeaturesItChangesThatNothingHolds) {
  // Builds the text that names a face of a feature: for a feature with id 12 and face 1 it gives
  // "Face:(F12;1)".
  auto face = [](KVOSpecFeature* f, int n) {
    return "Face:(F" + std::to_string(f->GetId()) + ";" + std::to_string(n) + ")";
  };
  // Counts the accesses kept in the document's BRep container whose MasterId is the feature's id,
  // so one feature can be counted apart from the others.
  auto picked = [this](KVOSpecFeature* f) {
    int count = 0;
    for (KVOSpecFeature* access : doc->GetBRepContainerImpl()->GetRoots())
      count += access->GetIntegerAttr("MasterId") == static_cast<int>(f->GetId());
    return count;
  };
  // Only this first access is kept in a handle. The results of the two calls below are dropped, so
  // pad2 has one held and one unheld access, and pad1 has one unheld access.
  const KVOIBRepAccess_var held = KVOBRepAccessOf(pad2, face(pad2, 1).c_str(), 2);
  KVOBRepAccessOf(pad2, face(pad2, 2).c_str(), 2);
  KVOBRepAccessOf(pad1, face(pad1, 1).c_str(), 2);
  ASSERT_EQ(2, picked(pad2));
  body2->remove(0);
  EXPECT_EQ(2, picked(pad2)) << "the deletion itself is no undo or redo";
  ASSERT_EQ(S_OK, Engine()->Undo());
  // Of pad2's two accesses the held one is left. The one of pad1 stays although nothing holds it,
  // because the undo did not change pad1.
  EXPECT_EQ(1, picked(pad2));
  EXPECT_EQ(1, picked(pad1));
  // Face 2 is picked again to bring the count back to two, which gives the redo something to let
  // go.
  KVOBRepAccessOf(pad2, face(pad2, 2).c_str(), 2);
  ASSERT_EQ(S_OK, Engine()->Redo());
  EXPECT_EQ(1, picked(pad2));
  EXPECT_EQ(0, KVOSpecFeature::From(held.get())->IsNull()) << "the access held stays";
}

// A body that comes back under the main body's name is no second main body.
TEST_F(EventsTest, ABodyThatComesBackUnderTheMainBodysNameTakesABodysName) {
  // With id 12, the first row sets "PartBody", deletes and undoes, and expects "Body.12", while
  // the main body keeps "PartBody". The second row has no clash, so the name comes back as it was.
  struct Case {
    const char* alias;
    std::string after;  // empty: as before
  } cases[] = {
      {"PartBody", "Body." + std::to_string(body2->GetId())},
      {"Body.2", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alias);
    body2->SetAlias(c.alias);
    body2->remove(0);
    ASSERT_EQ(S_OK, Engine()->Undo());
    EXPECT_EQ(c.after.empty() ? std::string(c.alias) : c.after, body2->GetAlias().str());
    EXPECT_EQ("PartBody", b.MainBody()->GetAlias().str());
    // The renaming is no step of its own: the deletion is what redo and undo replay.
    EXPECT_EQ(0, Engine()->GetUndoCount());
    EXPECT_EQ(1, Engine()->GetRedoCount());
    ASSERT_EQ(S_OK, Engine()->Redo());
    EXPECT_EQ(nullptr, body2->GetContainer());
    // Brings the body back once more, so the next row starts with it in its container.
    ASSERT_EQ(S_OK, Engine()->Undo());
    EXPECT_EQ(Obj(b.Part()), Obj(KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl())));
    EXPECT_NE(nullptr, body2->GetContainer());
  }
}

// Those following a parameter hear that its value changed when an undo gives it back.
TEST_F(EventsTest, AParameterGivenBackTellsThoseFollowingItsValue) {
  // Counts the value changes heard. The count goes 0 after the deletion, 1 after the undo and
  // stays 1 after the redo, so giving the value back is the one step that tells followers.
  struct Follower : KVOEventSubscriber {
    void OnChanged(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) { ++heard; }
    int heard = 0;
  } follower;
  KVOSpecFeature* length = b.Parameter("Length.1", 20.0);
  follower.AddCallback(Obj(length), KVOMfParameterExt::ValueChangedEvent(),
                       KVO_CALLBACK_METHOD(Follower::OnChanged));
  length->remove(0);
  EXPECT_EQ(0, follower.heard);
  ASSERT_EQ(S_OK, Engine()->Undo());
  EXPECT_EQ(1, follower.heard);
  ASSERT_EQ(S_OK, Engine()->Redo());
  EXPECT_EQ(1, follower.heard) << "a redo takes it out again";
}

TEST_F(EventsTest, TheCurrentAxisSystemOnceTouchedPlacesTheLocalAxisAtEveryLaterUndo) {
  KVOSpecFeature* axis = MakeCurrentAxisSystem(b, 5, 6, 7);

  // Another deletion leaves the local axis system alone.
  point->remove(0);
  ASSERT_EQ(S_OK, Engine()->Undo());
  EXPECT_EQ(0, PartDoc()->IsAxisSystemTouched());
  EXPECT_EQ(KVOMathPoint(), editor->GetCurrentLocalAxisSystem().origin);

  axis->remove(0);
  ASSERT_EQ(S_OK, Engine()->Undo());
  EXPECT_EQ(1, PartDoc()->IsAxisSystemTouched());
  EXPECT_EQ(KVOMathPoint(5, 6, 7), editor->GetCurrentLocalAxisSystem().origin);

  // The editor's axis is put back to the default so that the next undo has something visible to
  // do. Deleting pad1 has nothing to do with the axis system; the flag set earlier is what makes
  // its undo place (5, 6, 7) again.
  editor->SetCurrentLocalAxisSystem(KVOMathAxis());
  pad1->remove(0);
  ASSERT_EQ(S_OK, Engine()->Undo());
  EXPECT_EQ(KVOMathPoint(5, 6, 7), editor->GetCurrentLocalAxisSystem().origin);
}

TEST(KVOPartDocPaste, APasteUpdatesThePartThePastedFeaturesOrNothing) {
  enum Updated { None, Pasted, Part };
  // A drop is left without update when status is 0 and drag is 1 together. Either value alone
  // still updates, as the rows with 0 and 0 and with 1 and 1 show.
  struct Case {
    const char* name;
    int status;
    int drag;
    const char* property;  // set on the pasted feature, or null
    int updateMode;
    bool sketchActive;
    Updated updated;
  } cases[] = {
      {"automatic update: the whole part", 1, 0, nullptr, 1, false, Part},
      {"manual update: the pasted features", 1, 0, nullptr, 0, false, Pasted},
      {"a drop inside the part", 0, 1, nullptr, 1, false, None},
      {"a paste inside the part outside a drag", 0, 0, nullptr, 1, false, Part},
      {"drag flag from another document's paste", 1, 1, nullptr, 1, false, Part},
      {"pasted to be converted", 1, 0, "FromQ8ToRk", 1, false, None},
      {"pasted to be converted and deleted", 1, 0, "FromQ8ToRk_todelete", 1, false, None},
      {"a sketch under edition", 1, 0, nullptr, 1, true, None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new part for each row, since an update in one row would leave the features up to date for
    // the next.
    Fixture f;
    KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting("UpdateMode", c.updateMode);
    // The active path ends at the part, or one step deeper at the sketch, which is how a sketch
    // under edition is presented to the handler.
    KVOPathElement active(Unk(f.doc.get()));
    active.AddChildElement(Obj(f.b.Part()));
    if (c.sketchActive) active.AddChildElement(Obj(f.sketch2));
    f.editor->SetUIActiveObject(active);
    if (c.drag) KVOMechPartActivate::OfPart(Obj(f.b.Part()))->SetDragInProgress(1);
    KVOIProperty_var properties(Obj(f.sketch2));
    if (c.property) properties->SetProperty(c.property);
    // Both features must start out of date, or the checks after the paste would hold without any
    // update.
    ASSERT_FALSE(f.sketch2->IsUpToDate());
    ASSERT_FALSE(f.pad1->IsUpToDate());

    // Only the sketch is pasted. The pad of the other body serves as the probe: it becomes up to
    // date when the whole part is updated, and stays out of date when the pasted features alone
    // are.
    KVOListValKVOBaseUnknown_var pasted;
    pasted.Append(KVOBaseUnknown_var(Obj(f.sketch2)));
    KVOClassHandle<KVOCCPNotification> paste(new KVOCCPNotification(pasted, c.status));
    KVODocEvents::Dispatch(Unk(f.doc.get()), KVODocEvents::PasteEvent(), paste.get());

    EXPECT_EQ(c.updated != None, f.sketch2->IsUpToDate() != 0);
    EXPECT_EQ(c.updated == Part, f.pad1->IsUpToDate() != 0);
    // The "_todelete" mark must be gone after the paste, while the plain mark stays on the feature
    // for later use.
    EXPECT_FALSE(properties->HasProperty("FromQ8ToRk_todelete"));
    if (c.property && std::string(c.property) == "FromQ8ToRk") {
      EXPECT_TRUE(properties->HasProperty(c.property));
    }
    if (c.drag) KVOMechPartActivate::OfPart(Obj(f.b.Part()))->SetDragInProgress(0);
  }
}

TEST(KVOPartDocDisconnectChild, EveryFatherOfTheChildLetsItGo) {
  // The connection setting is global to the process, so the last line of the test sets it back to
  // 0.
  KVOGofLevelManager::SetConnectionWithFather(1);
  KVOClassHandle<KVOObject> child(new KVOObject("MechanicalElement"));
  std::vector<KVOClassHandle<KVOObject>> fathers;
  KVOIModelFather_var record(child.get());
  ASSERT_TRUE(!!record);
  // Five fathers make a walk by position show itself: removing positions 1, 2 and 3 of the
  // shrinking list takes fathers 1, 3 and 5, and leaves 2 and 4.
  for (int i = 0; i < 5; ++i) {
    fathers.emplace_back(new KVOObject("MechanicalElement"));
    ASSERT_EQ(S_OK, record->AddFather(fathers.back().get()));
  }
  EXPECT_EQ(S_OK, KVOPartDoc::DisconnectChild(child.get(), nullptr));
  // Starts at -1, so the 0 expected below has to be written by GetFathers.
  int count = -1;
  KVOBaseUnknown** left = nullptr;
  record->GetFathers(count, left);
  EXPECT_EQ(0, count) << "a walk by position over the shrinking list skips every second father";
  EXPECT_EQ(E_FAIL, KVOPartDoc::DisconnectChild(nullptr, nullptr));
  KVOClassHandle<KVOObject> plain(new KVOObject("KVOPartDocEventsTestPlain"));
  EXPECT_EQ(E_FAIL, KVOPartDoc::DisconnectChild(plain.get(), nullptr));
  KVOGofLevelManager::SetConnectionWithFather(0);
}

// Each body or set once, in tree order: collecting again under each of them would take exponential
// time in the nesting of sets.
TEST(KVOPartDocCollectTools, EachToolOnceInTreeOrderHoweverDeeplyNested) {
  KVOPartBuilder b;
  KVOSpecFeature* outer = b.Set("Outer", false);
  b.Set("Inner", false, outer);
  b.Body("Body.2");
  KVOListValKVOBaseUnknown_var tools, scans;
  KVOPartDoc::CollectTools(KVOBaseUnknown_var(Obj(b.Part())), tools, scans);
  std::string names;
  for (int i = 1; i <= tools.Size(); ++i)
    names += (i > 1 ? "," : "") + KVOSpecFeature::From(tools[i].get())->GetMessageName();
  // The commas pin the neighbours: Outer, Inner and Body.2 must follow each other directly, so a
  // repeated Inner between them would fail the match.
  EXPECT_NE(std::string::npos, names.find("PartBody,")) << names;
  EXPECT_NE(std::string::npos, names.find(",Outer,Inner,Body.2")) << names;
  KVOListValKVOBaseUnknown_var none;
  // A null start is accepted and adds nothing, even with one list passed for both results.
  KVOPartDoc::CollectTools(KVOBaseUnknown_var(), none, none);
  EXPECT_EQ(0, none.Size());

  KVOSpecFeature* at = outer;
  const int depth = 60;
  for (int i = 1; i <= depth; ++i) at = b.Set(("Set." + std::to_string(i)).c_str(), false, at);
  KVOListValKVOBaseUnknown_var deep;
  KVOPartDoc::CollectTools(KVOBaseUnknown_var(Obj(outer)), deep, scans);
  // Inner and Set.1 to Set.60 make the 61 tools below Outer; the set the collection starts from is
  // not counted itself. Collecting twice at each level would mean about 2^60 visits, so the test
  // would not end in practice.
  EXPECT_EQ(depth + 1, deep.Size());
}
