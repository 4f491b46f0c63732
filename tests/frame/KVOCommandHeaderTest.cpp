// Command headers: found by name, starting their commands under the frame's default selector, and
// the hand-over to a command of another library that ends and gives the frame back; a command that goes
// while the default selector runs it ends there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOCommandHeader.h"
#include "KVOCommandSelector.h"
#include "KVOEventSubscriber.h"
#include "KVOForeignCommand.h"
#include "KVOFrameTestObjects.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"

namespace {
// One log for HandOver and its factory. Being static it outlives a test, so the fixture's
// constructor empties it; the hand-over test compares the order of the entries.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// As a command that first hands over to another header's command and does its own work at its next
// activation: it asks for its activation when made, under a father it chooses.
class HandOver : public KVOCommand {
 public:
  // The base gets no father here. SetFather puts it in place before the activation is requested,
  // so the request is made by a command that already has its selector.
  explicit HandOver(KVOCommand* father) : KVOCommand(nullptr, "HandOver", KVOCommandModeShared) {
    SetFather(father);
    RequestStatusChange(ActivationRequest);
  }
  // Meant to be called twice: the first call starts the other header's command and returns with
  // its own work undone, the second does the work and asks to be destroyed.
  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* n) override {
    KVOCommand::Activate(from, n);
    if (first) {
      // Cleared before the nested start, so an activation that comes from it or after it takes the
      // work branch. With the flag still up the command would hand over again.
      first = false;
      // The lookup happens at the moment of the hand-over, so a test has to make a header of this
      // name before it starts a HandOver.
      KVOCommandHeader* sync = KVOCommandHeader::GetHeaderFromList("UpdateAllLink");
      sync->SetArgument("ForUpdate");
      Log().push_back("hand over");
      sync->StartCommand();
      return KVOStatusChangeRCCompleted;
    }
    Log().push_back("work");
    // The destruction is delayed so that the object is still there while Activate returns; it goes
    // in a later idle run.
    RequestDelayedDestruction();
    return KVOStatusChangeRCCompleted;
  }
  KVOStatusChangeRC Desactivate(KVOCommand* from, KVONotification* n) override {
    Log().push_back("deactivated");
    return KVOCommand::Desactivate(from, n);
  }
  bool first = true;
};

// Given to a header through SetFactory. The untyped pointer must be null or point to a KVOString:
// an argument "PartUpdate" logs "made with PartUpdate", a null one "made with nothing".
KVOCommand* MakeHandOver(void* pointer) {
  auto* argument = static_cast<KVOString*>(pointer);
  Log().push_back("made with " + (argument ? argument->str() : std::string("nothing")));
  return new HandOver(KVOCommandSelector::GetDefaultCommandSelectorInstance());
}

// As a command that runs under the frame's default selector, does its work once activated and ends by
// going.
class EndsByGoing : public KVOCommand {
 public:
  // Unlike HandOver it takes its father through the base constructor and makes no activation
  // request of its own; the header's start is what activates it.
  EndsByGoing()
      : KVOCommand(KVOCommandSelector::GetDefaultCommandSelectorInstance(), "EndsByGoing",
                   KVOCommandModeExclusive) {}
  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* n) override {
    KVOCommand::Activate(from, n);
    RequestDelayedDestruction();
    return KVOStatusChangeRCCompleted;
  }
};

KVOCommand* MakeEndsByGoing(void*) {
  return new EndsByGoing;
}

// Counts calls and ignores what they carry, so it serves for a header's start event as well as for
// the layout's end-of-command event.
class StartListener : public KVOEventSubscriber {
 public:
  void OnStarted(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) { ++started; }
  int started = 0;
};

// Members are made in the order app, frame, selector, before the constructor's body makes the
// selector the default one. They go in reverse, after the destructor's body, so the idle run there
// still has its application and frame.
struct HeaderTest : ::testing::Test {
  HeaderTest() {
    Log().clear();
    KVOCommandHeader::ClearStartRecords();
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector);
  }
  ~HeaderTest() override {
    // The selector is held by a plain pointer, so the fixture asks for its destruction and lets
    // the idle run carry it out.
    selector->RequestDelayedDestruction();
    app.RunIdle();
  }
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOCommandSelector* selector = new KVOCommandSelector;
};
}  // namespace

TEST_F(HeaderTest, TheFramesHeadersAreFoundByNameWhileTheyLive) {
  // No handle is kept: the header can be found as long as the frame lives, and the end of the test
  // shows that it is lost with it.
  new KVOCommandHeader("UpdateHeader", "KVOHalvorn", "KVOPrtUpdateCom", "PartUpdate");
  struct Case {
    const char* name;
    bool found;
  };
  // The part workbench's headers come with its workshop, once loaded.
  const Case cases[] = {{"UpdateHeader", true},   {"Undo", true},         {"SelectHeader", true},
                        {"UpdateAllLink", false}, {"PrtInactive", false}, {"NoSuchHeader", false}};
  for (const Case& c : cases)
    EXPECT_EQ(c.found, KVOCommandHeader::GetHeaderFromList(c.name) != nullptr) << c.name;
  KVOCommandHeader* update = KVOCommandHeader::GetHeaderFromList("UpdateHeader");
  EXPECT_EQ("KVOHalvorn", update->GetLibrary().str());
  EXPECT_EQ("KVOPrtUpdateCom", update->GetClassName().str());
  EXPECT_EQ("PartUpdate", update->GetArgument().str());
  *update->GetPtrArgument() = "PartUpdateKeepReport";
  EXPECT_EQ("PartUpdateKeepReport", update->GetArgument().str()) << "the argument is written through";
  // Assigning an empty handle lets go of the fixture's frame, after which the name no longer leads
  // to a header.
  frame = KVOClassHandle<KVOApplicationFrame>();
  EXPECT_EQ(nullptr, KVOCommandHeader::GetHeaderFromList("UpdateHeader"));
}

TEST_F(HeaderTest, AHeaderStartsItsCommandUnderTheDefaultSelectorAndTellsItsListeners) {
  KVOCommandHeader* undo = KVOCommandHeader::GetHeaderFromList("Undo");
  KVOClassHandle<StartListener> listener(new StartListener);
  listener->AddCallback(undo, KVOCommandHeader::CommandStarted(),
                        KVO_CALLBACK_METHOD(StartListener::OnStarted));
  ASSERT_NE(nullptr, undo->StartCommand());
  EXPECT_EQ(1, listener->started);
  // Fetched before the idle run: the command has already asked for its destruction but still
  // exists, so its father can be read. After RunIdle the header gives null.
  KVOCommand* command = undo->GetLastCommand();
  ASSERT_NE(nullptr, command);
  EXPECT_EQ(selector, command->GetFather());
  EXPECT_EQ(1, command->IsDestructionRequested()) << "a foreign command ends at once";
  app.RunIdle();
  EXPECT_EQ(nullptr, undo->GetLastCommand());
  ASSERT_EQ(1u, KVOCommandHeader::GetStartRecords().size());
  EXPECT_EQ("Undo", KVOCommandHeader::GetStartRecords()[0].header);
  EXPECT_TRUE(KVOCommandHeader::GetStartRecords()[0].started);
}

TEST_F(HeaderTest, AHeaderStartsNothingWhenUnavailableOrWithoutItsCreationFunction) {
  KVOCommandHeader* isolate = KVOCommandHeader::GetHeaderFromList("2DIsolate");
  isolate->BecomeUnavailable();
  EXPECT_EQ(0, isolate->IsAvailable());
  EXPECT_EQ(nullptr, isolate->StartCommand());
  isolate->BecomeAvailable();
  EXPECT_NE(nullptr, isolate->StartCommand());
  // The creation function's name is "fctCreate" followed by the class name, as the error text
  // shows. The next header fails earlier, when its library is loaded.
  KVOClassHandle<KVOCommandHeader> missing(new KVOCommandHeader("Missing", "KVOHalvorn", "KVONoSuchCommand"));
  EXPECT_EQ(nullptr, missing->StartCommand());
  EXPECT_EQ("fctCreateKVONoSuchCommand is not in KVOHalvorn", missing->GetLastError());
  KVOClassHandle<KVOCommandHeader> nowhere(new KVOCommandHeader("Nowhere", "KVONoSuchLibrary", "KVOCmd"));
  EXPECT_EQ(nullptr, nowhere->StartCommand());
  EXPECT_NE(std::string::npos, nowhere->GetLastError().find("cannot be loaded"));
  // Failed starts are recorded too, which makes four: the unavailable try at 0, the successful one
  // at 1, then Missing at 2 and Nowhere at 3.
  const auto& records = KVOCommandHeader::GetStartRecords();
  ASSERT_EQ(4u, records.size());
  EXPECT_FALSE(records[0].started);
  EXPECT_TRUE(records[1].started);
  EXPECT_FALSE(records[3].started);
  app.RunIdle();
}

TEST_F(HeaderTest, AHandOverToAnotherLibrarysCommandResumesAtTheNextActivation) {
  // Must exist before the other header starts, because HandOver looks it up during its first
  // activation. Its empty argument is replaced there by "ForUpdate".
  new KVOCommandHeader("UpdateAllLink", "KVOZukCommands", "KVOUpdateAllLinkCom", "");
  KVOClassHandle<KVOCommandHeader> own(
      new KVOCommandHeader("OwnUpdate", "KVOHalvorn", "HandOver", "PartUpdate"));
  own->SetFactory(&MakeHandOver);
  ASSERT_NE(nullptr, own->StartCommand());
  KVOBaseUnknown_WR command(own->GetLastCommand());
  // Started by its header: it hands over at once; the foreign command runs and ends, which deactivated it.
  EXPECT_EQ((std::vector<std::string>{"made with PartUpdate", "hand over", "deactivated"}), Log());
  // The nested start is the last record although the outer one began first, so the outer start was
  // recorded before its command handed over.
  EXPECT_EQ("ForUpdate", KVOCommandHeader::GetStartRecords().back().argument);
  app.RunIdle();
  EXPECT_EQ((std::vector<std::string>{"made with PartUpdate", "hand over", "deactivated", "work"}), Log())
      << "its own request from its making was served by the header's start; the selector gave it back";
  app.RunIdle();
  EXPECT_TRUE(command.IsNull());
}

TEST_F(HeaderTest, AnEditorWithNoMoreCommandsStartsItsDefaultCommand) {
  KVOBaseUnknown_var doc(NewFrmPlain());
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmEditor(doc.get()));
  EXPECT_EQ(selector, editor->GetCommandSelector()) << "the default selector until it gets its own";
  auto* own = new KVOCommandSelector("Own");
  editor->SetCommandSelector(own);
  EXPECT_EQ(own, editor->GetCommandSelector());
  // Called directly, with nothing in its arguments, in place of a selector that has run out of
  // commands.
  editor->NoMoreCommandsCB(nullptr, nullptr, nullptr, nullptr, 0);
  EXPECT_EQ(1, editor->GetNoMoreCommandsCount());
  ASSERT_FALSE(KVOCommandHeader::GetStartRecords().empty());
  EXPECT_EQ("SelectHeader", KVOCommandHeader::GetStartRecords().back().header);
  own->RequestDelayedDestruction();
  app.RunIdle();
  EXPECT_EQ(selector, editor->GetCommandSelector()) << "its own is gone";
}

TEST_F(HeaderTest, ACommandThatGoesWhileItRunsEndsOnTheLayoutAndGivesBackTheOneBefore) {
  KVOClassHandle<KVOFrmLayout> layout(new KVOFrmLayout);
  KVOFrmLayout::SetCurrentLayout(layout.get());
  KVOClassHandle<StartListener> ends(new StartListener);
  ends->AddCallback(layout.get(), KVOFrmEditor::KVOFRM_CURRENT_COMMAND_END(),
                    KVO_CALLBACK_METHOD(StartListener::OnStarted));
  // Made without a father and handed to the selector directly, so that an exclusive command is
  // already running when the header starts its own.
  auto* first = new KVOCommand(nullptr, "First", KVOCommandModeExclusive);
  selector->StartCommand(first);
  KVOBaseUnknown_WR firstAlive(first);
  KVOClassHandle<KVOCommandHeader> header(new KVOCommandHeader("Going", "KVOHalvorn", "EndsByGoing", ""));
  header->SetFactory(&MakeEndsByGoing);
  KVOCommand* going = header->StartCommand();
  ASSERT_TRUE(going);
  KVOBaseUnknown_WR goingAlive(going);
  EXPECT_EQ(going, selector->GetActivatedCommand());
  // The newcomer only suspends First: it is inactive, yet no end has been announced for it.
  EXPECT_EQ(0, first->IsActive());
  EXPECT_EQ(0, ends->started);
  // Two idle runs are needed: the first destroys the command that asked to go and announces its
  // end, and after the second First is active again.
  app.RunIdle();
  ASSERT_TRUE(goingAlive.IsNull());
  EXPECT_EQ(1, ends->started);
  app.RunIdle();
  ASSERT_FALSE(firstAlive.IsNull());
  EXPECT_EQ(first, selector->GetActivatedCommand());
  EXPECT_EQ(1, first->IsActive()) << "taken up again";
  // Ending First brings the count to 2. Its destruction afterwards must not announce a second end.
  EXPECT_EQ(S_OK, selector->EndCommand(first));
  EXPECT_EQ(2, ends->started);
  first->RequestDelayedDestruction();
  app.RunIdle();
  EXPECT_EQ(2, ends->started) << "a command that left ends once";
}
