// The state-command base on a small part in an editor: working and active-object paths, the part,
// the paths it builds for objects and the sets it fills, the header refresh; and the notify boxes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOCSO.h"
#include "KVOCallbackManager.h"
#include "KVODlgNotify.h"
#include "KVOEventSubscriber.h"
#include "KVOFrmEditor.h"
#include "KVOHSO.h"
#include "KVOISO.h"
#include "KVOIZOLTCmdHeaderManager.h"
#include "KVOInternalError.h"
#include "KVOPSO.h"
#include "KVOPartBuilder.h"
#include "KVOPathTestObjects.h"
#include "KVOSONotification.h"
#include "KVOWoxNotifier.h"
#include "KVOZOLTCmdHeaderManager.h"
#include "KVOZOLTNotify.h"
#include "KVOZOLTStateCommand.h"

namespace {
// Goes through KVOISpecObject on the way to KVOBaseUnknown, so a given feature yields the same
// pointer at each call and raw comparisons, like the AddInISO one, can hold.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Compares the implementations, because two interface pointers to one object may differ. Two nulls
// do not count as the same, so a lost result cannot pass as a match.
bool Same(KVOBaseUnknown* a, KVOBaseUnknown* b) {
  return a && b && a->GetImpl() == b->GetImpl();
}

class TestCommand : public KVOZOLTStateCommand {
 public:
  TestCommand(const KVOPathElement* working = nullptr, const KVOPathElement* active = nullptr)
      : KVOZOLTStateCommand("TestCommand", 0, KVOCommandModeExclusive, working, active) {}
  void SetFeature(KVOSpecFeature* feature) { _currentFeature = feature ? Unk(feature) : nullptr; }
};

// A part in the current editor, whose UI-active path is document, part, body.
struct Edited {
  // The order of the members matters: the application is built first and goes last, and the editor
  // needs the document that b has made.
  KVOApplication app;
  KVOPartBuilder b;
  KVOSpecFeature* part = b.Part();
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};

  Edited() {
    // The editor has to be current before Command() is called, since a command takes its editor
    // when it is made.
    KVOFrmEditor::SetCurrentEditor(editor.get());
    KVOPathElement path;
    for (KVOBaseUnknown* e : {static_cast<KVOBaseUnknown*>(b.Document()), Unk(part), Unk(body)})
      path.AddChildElement(e);
    editor->SetUIActiveObject(path);
  }
  ~Edited() {
    KVOFrmEditor::SetCurrentEditor(nullptr);
    // Commands that asked for delayed destruction end in this idle run. The destructor's body runs
    // before the members go, so the part and the editor still exist then.
    app.RunIdle();
  }
  // Made in the current editor; it goes at the next idle moment.
  TestCommand* Command(const KVOPathElement* working = nullptr, const KVOPathElement* active = nullptr) {
    auto* command = new TestCommand(working, active);
    // The test does not delete the command: it stays usable until RunIdle, so its pointer holds
    // for the whole body of a test that runs no idle moment itself.
    command->RequestDelayedDestruction();
    return command;
  }
};

KVOClassHandle<KVOPathElement> Owned(KVOPathElement* handedOver) {
  KVOClassHandle<KVOPathElement> path;
  // Takes over the reference the command hands out without adding one, as the counts of 1 in the
  // tests rely on; the handle's end then releases it. Null gives an empty handle.
  path.Attach(handedOver);
  return path;
}
}  // namespace

TEST(KVOZOLTStateCommand, WorkingPathIsANewCopyOfTheUIActivePathWithoutItsDocument) {
  Edited e;
  TestCommand* command = e.Command();
  auto first = Owned(command->GetWorkingPath());
  auto second = Owned(command->GetWorkingPath());
  EXPECT_EQ("Part1/PartBody", PathTestNames(first.get()));
  EXPECT_NE(first.get(), second.get()) << "a new copy on each call";
  EXPECT_EQ(1u, first->GetRefCount());
  // Shortening the copy must not shorten the editor's UI-active path, so the next copy is read in
  // full again.
  first->RemoveLeafElement();
  EXPECT_EQ("Part1/PartBody", PathTestNames(Owned(command->GetWorkingPath()).get()));
  EXPECT_EQ("Part1/PartBody", PathTestNames(Owned(command->GetActiveObjectPath()).get()))
      << "without an active-object path, the working path";

  // A top that is no document stays.
  KVOPathElement noDocument(Unk(e.part));
  e.editor->SetUIActiveObject(noDocument);
  EXPECT_EQ("Part1", PathTestNames(Owned(command->GetWorkingPath()).get()));

  KVOFrmEditor::SetCurrentEditor(nullptr);
  TestCommand* lost = e.Command();
  EXPECT_EQ(nullptr, lost->GetWorkingPath()) << "no editor";
  EXPECT_EQ(nullptr, lost->GetActiveObjectPath());
  EXPECT_EQ("Part1", PathTestNames(Owned(command->GetWorkingPath()).get()))
      << "a command keeps the editor it was made in";
}

TEST(KVOZOLTStateCommand, StoredPathsAreSharedAndReleasedWhenReplaced) {
  Edited e;
  KVOClassHandle<KVOPathElement> working(new KVOPathElement(Unk(e.sketch)));
  KVOClassHandle<KVOPathElement> active(new KVOPathElement(Unk(e.body)));
  TestCommand* command = e.Command(working.get(), active.get());
  // One reference is the test's handle, the other the command's: a path given to the constructor
  // is shared, not copied.
  EXPECT_EQ(2u, working->GetRefCount());
  // The stored path itself comes back with a reference added for the caller, which makes three
  // while given lives. Clearing the command's then leaves two.
  auto given = Owned(command->GetWorkingPath());
  EXPECT_EQ(working.get(), given.get());
  EXPECT_EQ(active.get(), Owned(command->GetActiveObjectPath()).get());
  command->SetWorkingPath(nullptr);
  command->SetActiveObjectPath(nullptr);
  EXPECT_EQ(2u, working->GetRefCount()) << "the command's reference went; the test holds two";
  EXPECT_EQ(1u, active->GetRefCount());
  // Two fallbacks in a row: no active-object path leads to the working path, and no stored working
  // path leads to the editor's UI-active one.
  EXPECT_EQ("Part1/PartBody", PathTestNames(Owned(command->GetActiveObjectPath()).get()));
}

TEST(KVOZOLTStateCommand, PartComesFromTheFeatureThenFromTheWorkingPath) {
  Edited e;
  TestCommand* command = e.Command();
  e.b.SetCurrent(e.sketch);
  EXPECT_TRUE(Same(command->GetPart(), Unk(e.part))) << "through the working path";
  EXPECT_TRUE(Same(command->GetCurrentFeature(), Unk(e.sketch)));

  KVOPartBuilder other;
  command->SetFeature(other.MainBody());
  EXPECT_TRUE(Same(command->GetPart(), Unk(other.Part()))) << "the feature's part comes first";

  command->SetFeature(nullptr);
  // The path holds the body but no part. GetPart does not climb from the body to its part, so it
  // finds none, and the current feature is lost with it.
  KVOPathElement noPart(Unk(e.body));
  e.editor->SetUIActiveObject(noPart);
  EXPECT_TRUE(command->GetPart().IsNull());
  EXPECT_TRUE(command->GetCurrentFeature().IsNull());
}

TEST(KVOZOLTStateCommand, SetCurrentFeatureGoesThroughTheFeaturesPart) {
  Edited e;
  TestCommand* command = e.Command();
  KVOSpecFeature* pad = e.b.Pad(e.body, "Pad.1", e.sketch);
  command->SetCurrentFeature(static_cast<KVOISpecObject*>(pad));
  EXPECT_TRUE(Same(command->GetCurrentFeature(), Unk(pad)));
  // Null has no part to go through, so the call changes nothing; it is no way to clear the current
  // feature.
  command->SetCurrentFeature(nullptr);
  EXPECT_TRUE(Same(command->GetCurrentFeature(), Unk(pad)));
}

TEST(KVOZOLTStateCommand, GivePathElementFromTriesTheRoutesInOrder) {
  // The object and the feature are functions because each case has its own Edited, and both can be
  // made only once that exists.
  struct Case {
    const char* name;
    // The object to place, and the command's feature.
    std::function<KVOBaseUnknown_var(Edited&)> object;
    std::function<KVOSpecFeature*(Edited&)> feature;
    const char* path;
  };
  auto noFeature = [](Edited&) -> KVOSpecFeature* { return nullptr; };
  auto buildingPad = [](Edited& e) { return AddPathTestBuildingPad(e.b, e.body, "Building.1"); };
  auto plain = [](Edited&) { return KVOBaseUnknown_var(NewPathTestObject("PathTestPlain")); };
  // The first two rows share a feature and differ in the object. With its own builder the object's
  // path has no Building.1; without one, the feature's path Part1/PartBody/Building.1 comes first
  // and the object is added to it. The next two rows fall back to the working path plus the
  // object, so Sketch.1 is missing in the third.
  const Case cases[] = {
      {"own builder", [](Edited&) { return KVOBaseUnknown_var(NewPathTestObject("PathTestInContext")); },
       buildingPad, "Part1/PartBody/PathTestInContext"},
      {"the feature's builder plus the object", plain, buildingPad,
       "Part1/PartBody/Building.1/PathTestPlain"},
      {"a feature without a builder", plain, [](Edited& e) { return e.sketch; },
       "Part1/PartBody/PathTestPlain"},
      {"a builder that refuses",
       [](Edited&) { return KVOBaseUnknown_var(NewPathTestObject("PathTestRefusing")); }, noFeature,
       "Part1/PartBody/PathTestRefusing"},
      {"a feature", [](Edited& e) { return KVOBaseUnknown_var(Unk(e.sketch)); }, noFeature,
       "Part1/PartBody/Sketch.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Edited e;
    TestCommand* command = e.Command();
    command->SetFeature(c.feature(e));
    KVOBaseUnknown_var object = c.object(e);
    auto path = Owned(command->GivePathElementFrom(object));
    EXPECT_EQ(c.path, PathTestNames(path.get()));
    // A null path would be dereferenced by the count below and end the run instead of failing this
    // one case.
    if (path) {
      EXPECT_EQ(1u, path->GetRefCount());
    }
  }

  Edited e;
  TestCommand* command = e.Command();
  KVOClassHandle<KVOPathElement> given(new KVOPathElement(Unk(e.sketch)));
  auto same = Owned(command->GivePathElementFrom(given.get()));
  EXPECT_EQ(given.get(), same.get()) << "a path is given as it is";
  EXPECT_EQ(2u, given->GetRefCount());
  EXPECT_EQ(nullptr, command->GivePathElementFrom(nullptr));
  KVOFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(nullptr, e.Command()->GivePathElementFrom(Unk(e.sketch))) << "no working path";
}

TEST(KVOZOLTStateCommand, AddInSetsAddThePathsTheyHandOver) {
  Edited e;
  TestCommand* command = e.Command();
  auto inCSO = Owned(command->AddInCSO(Unk(e.sketch)));
  EXPECT_EQ("Part1/PartBody/Sketch.1", PathTestNames(inCSO.get()));
  EXPECT_EQ(inCSO.get(), e.editor->GetCSO()->GetElement(1));
  EXPECT_EQ(2u, inCSO->GetRefCount()) << "the set's and the caller's";

  KVOClassHandle<KVOPathElement> given(new KVOPathElement(Unk(e.body)));
  auto inHSO = Owned(command->AddInHSO(given.get()));
  EXPECT_EQ(given.get(), inHSO.get()) << "a path is added itself";
  EXPECT_EQ(given.get(), e.editor->GetHSO()->GetElement(1));
  auto inPSO = Owned(command->AddInPSO(Unk(e.body)));
  EXPECT_EQ(inPSO.get(), e.editor->GetPSO()->GetElement(1));
  EXPECT_EQ(Unk(e.sketch), command->AddInISO(Unk(e.sketch)));
  EXPECT_TRUE(Same(e.editor->GetISO()->GetElement(1), Unk(e.sketch))) << "the object itself";

  command->EmptySO();
  EXPECT_EQ(0, e.editor->GetCSO()->GetSize());
  EXPECT_EQ(0, e.editor->GetHSO()->GetSize());
  EXPECT_EQ(0, e.editor->GetPSO()->GetSize());
  EXPECT_EQ(1, e.editor->GetISO()->GetSize()) << "the interactive set is left alone";
  e.editor->GetISO()->Empty();

  KVOFrmEditor::SetCurrentEditor(nullptr);
  TestCommand* lost = e.Command();
  EXPECT_EQ(nullptr, lost->GetCSO());
  EXPECT_EQ(nullptr, lost->AddInCSO(Unk(e.sketch))) << "no editor, no working path";
  // The object comes back even with no set to take it, so the result does not tell whether it was
  // added.
  EXPECT_EQ(Unk(e.sketch), lost->AddInISO(Unk(e.sketch)));
  lost->EmptySO();
}

namespace {
// Keeps the change code of each notification in order of arrival. Listen has to come before the
// change to be seen.
struct SetLog : KVOEventSubscriber {
  void Listen(KVOSO* set) { AddCallback(set, KVOSO::ChangedEvent(), KVO_CALLBACK_METHOD(SetLog::OnChange)); }
  void OnChange(KVOCallbackEvent, void*, KVONotification* n, KVOSubscriberData, KVOCallback) {
    changes.push_back(static_cast<KVOSONotification*>(n)->GetChange());
  }
  std::vector<int> changes;
};
}  // namespace

TEST(KVOZOLTStateCommand, AddElementsInHSOAddsOneSeries) {
  Edited e;
  TestCommand* command = e.Command();
  KVOClassHandle<SetLog> log(new SetLog);
  log->Listen(e.editor->GetHSO());
  KVOListPtrKVOBaseUnknown objects;
  objects.Append(Unk(e.sketch));
  objects.Append(Unk(e.body));
  EXPECT_EQ(S_OK, command->AddElementsInHSO(&objects));
  ASSERT_EQ(2, e.editor->GetHSO()->GetSize());
  EXPECT_EQ("Part1/PartBody/Sketch.1",
            PathTestNames(dynamic_cast<KVOPathElement*>(e.editor->GetHSO()->GetElement(1))));
  // Two objects give one notification, at the end of the series, and none for each element.
  EXPECT_EQ((std::vector<int>{KVOSONotification::SeriesEnded}), log->changes) << "announced once";
  EXPECT_EQ(1u, e.editor->GetHSO()->GetElement(1)->GetRefCount()) << "only the set holds the paths";

  EXPECT_EQ(E_INVALIDARG, command->AddElementsInHSO(nullptr));
  KVOFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(E_FAIL, e.Command()->AddElementsInHSO(&objects));
}

TEST(KVOZOLTStateCommand, UpdateIconsBindsTheHeaderManagerToThePart) {
  Edited e;
  TestCommand* command = e.Command();
  // The header manager subscribes to the part's callback manager when it is bound, so HasClients
  // shows whether it is.
  KVOCallbackManager* events = GetDefaultCallbackManager(e.part);
  // The part's activation bound the manager already: it starts unbound here.
  KVOIZOLTCmdHeaderManager_var(e.editor.get())->SetPart(KVOBaseUnknown_var());
  // Without this check the one after UpdateIcons could pass on the older binding.
  ASSERT_FALSE(events->HasClients(KVOWoxNotifier::CommandAvailability()));
  command->UpdateIcons();
  EXPECT_TRUE(events->HasClients(KVOWoxNotifier::CommandAvailability()));
  auto* manager = KVOImplAs<KVOZOLTCmdHeaderManager>(KVOIZOLTCmdHeaderManager_var(e.editor.get()).get());
  ASSERT_NE(nullptr, manager);
  EXPECT_EQ(1, manager->IsOutOfDate());
}

namespace {
struct NotifyTest : ::testing::Test {
  // The records are static and outlive a test, so they are cleared on both sides of it.
  void SetUp() override { KVODlgNotify::ClearRecords(); }
  void TearDown() override { KVODlgNotify::ClearRecords(); }
  KVOApplication app;
  KVOApplicationFrame frame;
};
}  // namespace

TEST_F(NotifyTest, ErrorBoxShowsTheErrorUnderTheCatalogTitleAndGoesAtIdle) {
  auto* error = new KVOInternalError("The pad has no profile");
  KVOBaseUnknown_WR box(new KVOZOLTNotify(error));
  // The error goes before the records are read, so the text must have been taken while the box was
  // being made.
  error->Flush();
  // The cast picks the constructor that takes an error. A null one still shows a box, with an
  // empty text.
  new KVOZOLTNotify(static_cast<KVOError*>(nullptr));
  const auto& records = KVODlgNotify::GetRecords();
  ASSERT_EQ(2u, records.size());
  for (const KVODlgNotifyRecord& r : records) {
    EXPECT_EQ("ZOLTErrorNotify", r.name);
    EXPECT_EQ(0x10100200u, r.style);
    EXPECT_EQ("Error", r.title);
  }
  EXPECT_EQ("The pad has no profile", records[0].text);
  EXPECT_EQ("", records[1].text);
  EXPECT_FALSE(box.IsNull());
  app.RunIdle();
  EXPECT_TRUE(box.IsNull()) << "the box asked for its own end";
}

TEST_F(NotifyTest, InformationBoxAddsItsStyleToTheModalOKBox) {
  KVOBaseUnknown_WR box(new KVOZOLTNotify("Done", "Update", KVODlgNotify::InformationIcon));
  ASSERT_EQ(1u, KVODlgNotify::GetRecords().size());
  const KVODlgNotifyRecord& r = KVODlgNotify::GetRecords()[0];
  EXPECT_EQ("ZOLTInfoNotify", r.name);
  // The caller's icon is added to 0x100200, which the error box's style contains as well.
  EXPECT_EQ(0x100200u | KVODlgNotify::InformationIcon, r.style);
  EXPECT_EQ("Update", r.title);
  EXPECT_EQ("Done", r.text);
  app.RunIdle();
  EXPECT_TRUE(box.IsNull());
}
