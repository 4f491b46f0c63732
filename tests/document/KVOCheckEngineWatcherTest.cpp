// The check-engine watcher: what the engine collected during a command opens one modeler checker at the
// command's end, and only for a watcher made while events were registered with the engine.
#include <gtest/gtest.h>

#include <string>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCallOnExit.h"
#include "KVOCheckEngineWatcher.h"
#include "KVOCommand.h"
#include "KVOCommandSelector.h"
#include "KVODlgDialog.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOGofCheckEngine.h"
#include "KVOMfModel.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestDocuments.h"
#include "KVOZukCheckEnginePanel.h"

namespace {
// Runs commands through a selector and checks when a check-engine watcher opens its panel. Frame
// supplies the application, frame, layout and default selector; RunCommand starts and ends a
// command, which is the moment the watcher acts on. CollectTwoMessages fills the engine, and
// Panels counts the checker panels on show. Registered events and collected messages belong to the
// engine and not to a test, so Frame resets both as it goes. Events must be registered before the
// watcher is made, or it gets no subscription.
struct Frame {
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOCommandSelector* selector = new KVOCommandSelector;
  Frame() { KVOCommandSelector::SetDefaultCommandSelectorInstance(selector); }
  ~Frame() {
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels()) panel->RequestDelayedDestruction();
    selector->RequestDelayedDestruction();
    KVOGofCheckEngine::SetRegisteredEvents(0);
    KVOListValKVOUnicodeString rest;
    // Reading the messages also takes them out of the engine, so none is left for the next test to
    // show.
    KVOGofCheckEngine::GetMessages(rest);
    // Comes last, so that the panels and the selector asked to end above are destroyed while the
    // application still exists.
    app.RunIdle();
  }
  // A command that runs and ends, as the user's would.
  void RunCommand() {
    auto* command = new KVOCommand(nullptr, "Checked", KVOCommandModeShared);
    selector->StartCommand(command);
    selector->EndCommand(command);
    command->RequestDelayedDestruction();
  }
};

int Panels() {
  int count = 0;
  // A panel counts only if it is a checker and visible; the cast gives null for other kinds, which
  // stops the test before visibility is asked.
  for (KVODlgDialog* panel : KVODlgDialog::GetPanels())
    count += dynamic_cast<KVOZukCheckEnginePanel*>(panel) && panel->GetVisibility() == KVODialog::Shown;
  return count;
}

// Two features out of date: the engine collects a message for each.
void CollectTwoMessages(KVODocument* d) {
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(d->GetSpecContainerImpl());
  KVOSpecFeature* body = part->GetFeatureAttr("MainBody");
  for (const char* name : {"Pad.1", "Pad.2"}) KVOMfModel::CreateFeature(body, "Pad", name)->MarkOutOfDate();
  KVOListValKVOUnicodeString before;
  // Empties the engine first, so that what it holds afterwards comes from the event registered on
  // the next line.
  KVOGofCheckEngine::GetMessages(before);
  ASSERT_EQ(S_OK, KVOGofCheckEngine::RegisterEvent(2, static_cast<KVOISpecObject*>(part)));
}
}  // namespace

TEST(KVOCheckEngineWatcher, ACommandEndShowsWhatTheEngineCollectedInOnePanel) {
  Frame f;
  KVOGofCheckEngine::SetRegisteredEvents(2);
  KVOClassHandle<KVOCheckEngineWatcher> watcher(new KVOCheckEngineWatcher);
  ASSERT_NE(0u, watcher->GetSubscription());
  f.RunCommand();
  EXPECT_EQ(0, Panels()) << "nothing collected";
  KVOClassHandle<KVODocument> d = New("KVOPart");
  CollectTwoMessages(d.get());
  // Another subscription's call is not the watcher's.
  watcher->OnCommandEnd(KVOFrmEditor::KVOFRM_CURRENT_COMMAND_END(), nullptr, nullptr, nullptr,
                        watcher->GetSubscription() + 1);
  EXPECT_EQ(0, Panels());
  f.RunCommand();
  ASSERT_EQ(1, Panels());
  auto* panel = dynamic_cast<KVOZukCheckEnginePanel*>(KVODlgDialog::FindPanel("CheckEnginePanel"));
  ASSERT_TRUE(panel);
  const std::string shown = panel->GetShownText().str();
  EXPECT_NE(std::string::npos, shown.find("Pad.1")) << shown;
  EXPECT_NE(std::string::npos, shown.find("Pad.2")) << shown;
  f.RunCommand();
  // The count stays at 1 because the second command end found no messages left, not because panels
  // are limited to one.
  EXPECT_EQ(1, Panels()) << "the messages were taken";
}

TEST(KVOCheckEngineWatcher, WithoutRegisteredEventsAtItsMakingItNeverWatches) {
  Frame f;
  KVOClassHandle<KVOCheckEngineWatcher> watcher(new KVOCheckEngineWatcher);
  EXPECT_EQ(0u, watcher->GetSubscription());
  // Registered too late for this watcher: the engine now collects two messages, yet the command
  // end below opens nothing.
  KVOGofCheckEngine::SetRegisteredEvents(2);
  KVOClassHandle<KVODocument> d = New("KVOPart");
  CollectTwoMessages(d.get());
  f.RunCommand();
  EXPECT_EQ(0, Panels());
}

TEST(KVOCheckEngineWatcher, ItLeavesTheLayoutItWatchesWhicheverIsCurrent) {
  Frame f;
  KVOGofCheckEngine::SetRegisteredEvents(2);
  KVOClassHandle<KVOCheckEngineWatcher> watcher(new KVOCheckEngineWatcher);
  EXPECT_EQ(1, watcher->CountCallbacks());
  KVOClassHandle<KVOFrmLayout> other(new KVOFrmLayout);
  // Drops the last handle to the watcher while the layout it subscribed to still lives, so its
  // subscription has to be withdrawn here.
  watcher = KVOClassHandle<KVOCheckEngineWatcher>();
  // Under the sanitizers, a call into the freed watcher fails here.
  f.layout = KVOClassHandle<KVOFrmLayout>();
}
