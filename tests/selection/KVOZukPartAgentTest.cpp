// Acquisition by the part agent: whether an element of another part is imported with a link, the
// question asked about it, a refused import, a second decode of what was imported, featurization, a pick
// in a passive context with its cursor, and the low-memory guard of the context's activation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KVOAgentTestParts.h"
#include "KVOApplicationFrame.h"
#include "KVOCSOAgent.h"
#include "KVOCheckAvailableMemory.h"
#include "KVODialog.h"
#include "KVOFeaturePath.h"
#include "KVOGraphicPathElement.h"
#include "KVOIMfLoadMode.h"
#include "KVOMfModel.h"
#include "KVOSO.h"
#include "KVOSpecContainer.h"
#include "KVOZukPartAgent.h"

namespace {
// Checks what a pick through the part agent leaves behind. A test sets the agent's values, the
// settings or the environment, calls Pick, and compares its result with the copies listed by
// Imported, the boxes recorded by KVODlgNotify and the messages kept in _DisplayedMessages. The
// boxes and messages are recorded outside the agent, so tests that run several cases clear the
// records they count before each one. Whether an application frame exists, with or without its
// main window, decides if a box can be shown, so many tests hold one for as long as they pick.
// Scripted memory figures are cleared when the fixture goes.
struct PartAgentTest : AgentTestParts {
  ~PartAgentTest() override { KVOClearScriptedMemory(); }
  // An attribute that is absent or has no value reads as an empty string, the same as one a test
  // has emptied, so empty means no activation.
  std::string ActivatedContext() const {
    const KVOSpecAttribute* a = edited.Part()->FindAttribute("ActivatedContext");
    return a && a->valued ? a->stringValue : std::string();
  }
  // The type of the copy the last import made, or "" without import.
  std::string ImportedType() const { return Imported().empty() ? "" : Imported().back()->GetType(); }
};
}  // namespace

TEST_F(PartAgentTest, TheKeepLinkValueComesFromTheAgentElseTheSettingAndTheFirstPreference) {
  struct Case {
    const char* name;
    KVOImportSettingBehavior agentValue;
    unsigned char setting;
    bool settingsMissing, preferencesMissing;
    unsigned char firstPreference;
    KVOImportSettingBehavior keep;
  };
  // The agent's own value wins, even when it is 0. Otherwise the link is kept only if the setting
  // is on and the first preference is off. A missing settings controller counts as setting off,
  // and a missing preferences controller as preference off: the last case gives 1 although the
  // preference had been set to 1.
  const Case cases[] = {
      {"the agent's value", 7, 0, false, false, 0, 7},
      {"the agent's 0", 0, 1, false, false, 0, 0},
      {"setting off", KVOZukPartAgentImpl::KeepLinkUnset, 0, false, false, 0, 0},
      {"setting on, first preference off", KVOZukPartAgentImpl::KeepLinkUnset, 1, false, false, 0, 1},
      {"setting on, first preference on", KVOZukPartAgentImpl::KeepLinkUnset, 1, false, false, 1, 0},
      {"no settings controller", KVOZukPartAgentImpl::KeepLinkUnset, 1, true, false, 0, 0},
      {"no preferences controller", KVOZukPartAgentImpl::KeepLinkUnset, 1, false, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both values are written while the controllers are still registered; the guards below may
    // take them away.
    Settings()->SetKeepLinkWithSelectedObject(c.setting);
    Preferences()->SetEditInAssemblyContext(c.firstPreference);
    // The guards belong to the loop body, so the controllers are back before the next case writes
    // to them.
    std::unique_ptr<WithoutController> noSettings, noPreferences;
    if (c.settingsMissing)
      noSettings = std::make_unique<WithoutController>("KVOZukPartInfrastructureSettingCtrl");
    if (c.preferencesMissing)
      noPreferences = std::make_unique<WithoutController>("KVOZukPartInfrastructurePreferencesCtrl");
    auto* agent = Make<KVOZukPartAgent>();
    // KeepLinkUnset is not passed to the setter: those cases test an agent that was never given a
    // value.
    if (c.agentValue != KVOZukPartAgentImpl::KeepLinkUnset) agent->SetKeepLinkValue(c.agentValue);
    EXPECT_EQ(c.keep, agent->GetKeepLinkValue());
    agent->UnsetKeepLinkValue();
    noSettings.reset();
    noPreferences.reset();
  }
}

TEST_F(PartAgentTest, AnElementOfAnotherPartIsImportedWithALinkOnlyWhenKeptAndConfirmed) {
  KVOClassHandle<KVOApplicationFrame> frame(new KVOApplicationFrame);
  struct Case {
    const char* name;
    KVOImportSettingBehavior keep;
    unsigned char confirm;
    int answer;  // of the box, when asked
    bool valued;
    const char* copy;  // the imported copy's type, "" for none
    size_t questions;
  };
  // The box appears only when the link is to be kept and confirmation is on. Yes makes a linked
  // import, No still imports but as a plain copy, and Cancel gives neither a copy nor a value.
  const Case cases[] = {
      {"no link", 0, 1, 0, true, "GSMPoint", 0},
      {"link, confirmation off", 1, 0, 0, true, "MechanicalImport", 0},
      {"link, confirmed", 1, 1, KVODlgNotify::AnswerYes, true, "MechanicalImport", 1},
      {"link, refused", 1, 1, KVODlgNotify::AnswerNo, true, "GSMPoint", 1},
      {"link, cancelled", 1, 1, KVODlgNotify::AnswerCancel, false, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The records outlast the agent; without clearing them, the count of questions would include
    // those of earlier cases.
    KVODlgNotify::ClearRecords();
    KVODlgNotify::SetAnswerProvider([&c](const KVODlgNotifyRecord&) { return c.answer; });
    auto* agent = Make<KVOZukPartAgent>();
    agent->SetKeepLinkValue(c.keep);
    agent->SetConfirmLinkCreationValue(c.confirm);
    // The cancelled case makes no copy, and the last type listed would then be that of the case
    // before. The count tells whether this pick added one.
    const size_t before = Imported().size();
    EXPECT_EQ(c.valued ? 1 : 0, Pick(agent, outside));
    EXPECT_EQ(c.copy, Imported().size() > before ? ImportedType() : std::string());
    // The count is asserted because the first record is read right after it.
    ASSERT_EQ(c.questions, KVODlgNotify::GetRecords().size());
    if (c.questions) {
      const KVODlgNotifyRecord& asked = KVODlgNotify::GetRecords()[0];
      EXPECT_EQ("Agent_LinkWarning", asked.name);
      EXPECT_EQ(0x8800000u, asked.style);
      EXPECT_EQ("Selection In Context", asked.title);
      EXPECT_EQ(
          "Keep link with selected object option is active.\nDo you want to keep the link with the selected "
          "object?",
          asked.text);
    }
    if (!c.valued) {
      EXPECT_EQ(0, agent->GetValidCount()) << "checked, then its processing failed";
    }
  }
}

TEST_F(PartAgentTest, OneQuestionServesTheWholeAcquisitionAndIsAskedAgainAfterTheStore) {
  // The frame with its main window is what makes the question possible; without one the link is
  // kept unasked.
  KVOClassHandle<KVOApplicationFrame> frame(new KVOApplicationFrame);
  KVODlgNotify::SetAnswerProvider([](const KVODlgNotifyRecord&) { return KVODlgNotify::AnswerNo; });
  auto* agent = Make<KVOZukPartAgent>();
  agent->SetKeepLinkValue(1);
  agent->SetConfirmLinkCreationValue(1);
  KVOClassHandle<KVOSO> two(new KVOSO);
  two->AddElement(PathTo(outside).get());
  two->AddElement(PathTo(outside2).get());
  // Both elements arrive in one call with no store between them, so the single answer No covers
  // both and each becomes a plain copy.
  EXPECT_EQ(2, agent->SetListOfValuesToSelect(two.get()));
  EXPECT_EQ(1u, KVODlgNotify::GetRecords().size());
  ASSERT_EQ(2u, Imported().size());
  EXPECT_STREQ("GSMPoint", Imported()[0]->GetType());
  EXPECT_STREQ("GSMPoint", Imported()[1]->GetType());
  // The answer serves until a value is stored: this pick uses it, the next one asks again.
  EXPECT_EQ(1, Pick(agent, outside));
  EXPECT_EQ(1u, KVODlgNotify::GetRecords().size());
  // The pick before this one ended by storing its value, which dropped the answer, so the count of
  // questions goes from 1 to 2.
  EXPECT_EQ(1, Pick(agent, outside));
  EXPECT_EQ(2u, KVODlgNotify::GetRecords().size());
}

TEST_F(PartAgentTest, WithoutAMainWindowTheLinkIsKeptWithoutAskingAndEachPickSaysSo) {
  for (bool batchFrame : {false, true}) {
    SCOPED_TRACE(batchFrame ? "frame without windows" : "no frame");
    // The list is static and shared by all agents, so the messages of the previous round have to
    // go first.
    KVOZukPartAgentImpl::_DisplayedMessages.RemoveAll();
    KVOClassHandle<KVOApplicationFrame> frame(
        batchFrame ? new KVOApplicationFrame(KVOApplicationFrame::WithoutWindows{}) : nullptr);
    auto* agent = Make<KVOZukPartAgent>();
    agent->SetKeepLinkValue(1);
    agent->SetConfirmLinkCreationValue(1);
    EXPECT_EQ(1, Pick(agent, outside));
    EXPECT_EQ(1, Pick(agent, outside2));
    EXPECT_STREQ("MechanicalImport", Imported().back()->GetType());
    EXPECT_TRUE(KVODlgNotify::GetRecords().empty());
    // Unlike an answer given in the box, the automatic confirmation is noted once for each pick.
    // The list is counted from 1, and the size is asserted before entries 1 and 2 are read.
    ASSERT_EQ(2, KVOZukPartAgentImpl::_DisplayedMessages.Size());
    EXPECT_EQ("Automatic keep link confirmation", KVOZukPartAgentImpl::_DisplayedMessages[1].str());
    EXPECT_EQ("Automatic keep link confirmation", KVOZukPartAgentImpl::_DisplayedMessages[2].str());
  }
}

TEST_F(PartAgentTest, AnImpossibleDecodeIsShownOnTheMainWindowAndKeptWithoutAFrame) {
  // The notification depends on this variable. The cache is reset after the override so that the
  // new value is read.
  KVOSetEnvOverride("KVONotifyOnImpossibleDecode", "1");
  KVOResetEnvCache();
  struct Case {
    const char* name;
    int frame;  // 0 none, 1 without windows, 2 with its main window
    size_t shown, kept;
  };
  // The message ends up in one place at most: in a box when there is a main window, in the kept
  // list when there is no frame at all, and in neither when the frame has no windows.
  const Case cases[] = {{"no frame", 0, 0, 1}, {"frame without windows", 1, 0, 0}, {"frame", 2, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVODlgNotify::ClearRecords();
    KVOZukPartAgentImpl::_DisplayedMessages.RemoveAll();
    KVOClassHandle<KVOApplicationFrame> frame(
        c.frame == 0   ? nullptr
        : c.frame == 1 ? new KVOApplicationFrame(KVOApplicationFrame::WithoutWindows{})
                       : new KVOApplicationFrame);
    // A command decodes a path itself after a check refused one: the error is still the agent's.
    auto* agent = Make<KVOZukPartAgent>();
    // With pad1 as the edited feature, the check refuses pocket1. That refusal leaves the message
    // which the decode of another path then reports.
    agent->SetEditedFeature(KVOBaseUnknown_var(Obj(pad1)), KVOUnicodeString());
    KVOClassHandle<KVOPathElement> checked, decoded;
    checked.Attach(agent->CheckPath(PathTo(pocket1).get(), 0));
    ASSERT_EQ(nullptr, checked.get());
    // The text is copied before the decode, so that the comparisons below use the message as the
    // check left it.
    const std::string reason = agent->GetMessage().str();
    KVOString type;
    int mode = -1;
    decoded.Attach(agent->DecodePath(PathTo(point1).get(), type, &mode));
    ASSERT_EQ(c.shown, KVODlgNotify::GetRecords().size());
    ASSERT_EQ(static_cast<int>(c.kept), KVOZukPartAgentImpl::_DisplayedMessages.Size());
    if (c.shown) {
      EXPECT_EQ("Impossible Selection", KVODlgNotify::GetRecords()[0].title);
      EXPECT_EQ(reason, KVODlgNotify::GetRecords()[0].text);
    }
    if (c.kept) {
      // The kept message carries the title in front of the reason, where the box shows the two
      // separately.
      EXPECT_EQ("Impossible Selection : " + reason, KVOZukPartAgentImpl::_DisplayedMessages[1].str());
    }
  }
}

// The pick fails in the same way for each kind of frame, with the same status and message on the
// agent. Only the box depends on the main window.
TEST_F(PartAgentTest, ARefusedImportFailsThePickAndShowsItsReasonWhenAFrameIsThere) {
  for (int frameKind : {0, 1, 2}) {
    // No frame, a frame without windows, a frame with its main window.
    SCOPED_TRACE(frameKind);
    const bool withFrame = frameKind == 2;
    KVODlgNotify::ClearRecords();
    KVOClassHandle<KVOApplicationFrame> frame(
        frameKind == 0   ? nullptr
        : frameKind == 1 ? new KVOApplicationFrame(KVOApplicationFrame::WithoutWindows{})
                         : new KVOApplicationFrame);
    auto* agent = Make<KVOZukPartAgent>();
    // Without a link to keep, no confirmation is asked, so the error is the only box that can be
    // recorded.
    agent->SetKeepLinkValue(0);
    // A set has no geometry of its own to bring.
    EXPECT_EQ(0, Pick(agent, otherSet));
    EXPECT_EQ(1u, agent->GetErrorStatus());
    EXPECT_EQ(1, agent->AgentError());
    EXPECT_EQ("Geometrical Set.1 cannot be imported", agent->GetMessage().str());
    ASSERT_EQ(withFrame ? 1u : 0u, KVODlgNotify::GetRecords().size());
    // Without a main window nothing was recorded, and there is no first record to read.
    if (!withFrame) continue;
    const KVODlgNotifyRecord& shown = KVODlgNotify::GetRecords()[0];
    EXPECT_EQ("Agent_ErrorMessage", shown.name);
    EXPECT_EQ(0x10100000u, shown.style);
    EXPECT_EQ("Selection", shown.title);
    EXPECT_EQ("Geometrical Set.1 cannot be imported", shown.text);
  }
}

TEST_F(PartAgentTest, AnImportedPathThatCannotBeDecodedAgainFailsThePickThoughTheImportWasMade) {
  struct Case {
    KVOImportSettingBehavior keep;
    bool valued;
  };
  // The agent takes points: a copy without a link is one, an import with a link is not.
  for (const Case& c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.keep);
    // The agent decodes the imported element again and accepts only a GSMPoint. With keep 0 the
    // copy is one and is delivered; with keep 1 it is a MechanicalImport and the pick fails.
    auto* agent = Make<KVOZukPartAgent>(KVOFeatureAgent::DecodeAfterImport, 0, "GSMPoint");
    agent->SetKeepLinkValue(c.keep);
    const size_t before = Imported().size();
    EXPECT_EQ(c.valued ? 1 : 0, Pick(agent, outside));
    // The copy is there in both cases: a failed second decode does not undo the import.
    EXPECT_EQ(before + 1, Imported().size());
    if (!c.valued) continue;
    // The value delivered is a feature path that ends at the copy in the edited part, not at the
    // point that was picked in the other one.
    auto* delivered = dynamic_cast<KVOFeaturePath*>(agent->GetValue());
    ASSERT_NE(nullptr, delivered);
    EXPECT_EQ(Obj(Imported().back()), delivered->GetLeafElement());
    EXPECT_EQ(1u, delivered->GiveContext());
    EXPECT_LT(0, delivered->HowManyElementsCreated());
  }
}

TEST_F(PartAgentTest, ARefusedFeaturizationReportsItsErrorAndDeliversTheElementUnfeaturized) {
  auto* agent = Make<KVOZukPartAgent>(0, MfFunctionalFeaturization);
  // The leaf is no geometry the modeler can make a feature of.
  KVOClassHandle<KVOPathElement> path = PathTo(point1);
  // The command becomes the leaf below Point.1, so the featurization is asked for something that
  // is no geometry and fails.
  path->AddChildElement(command);
  // The pick still returns 1 and a value is there. The failure shows only in the error status of 4
  // and the valid count of 0, so a caller that looks at the result alone would miss it.
  EXPECT_EQ(1, Pick(agent, path.get()));
  EXPECT_EQ(4u, agent->GetErrorStatus());
  EXPECT_EQ(0, agent->GetValidCount());
  EXPECT_EQ(4, agent->AgentError());
  ASSERT_NE(nullptr, agent->GetValue());
  EXPECT_EQ(command, agent->GetValue()->GetLeafElement());
  EXPECT_EQ(0, agent->FeaturizedElement(agent->GetValue()));
  // A feature is featurized as it is.
  EXPECT_EQ(1, Pick(agent, point1));
  // The error of the previous pick does not stay: the status is back to 0 after one that succeeds.
  EXPECT_EQ(0u, agent->GetErrorStatus());
  EXPECT_EQ(Obj(point1), agent->GetValue()->GetLeafElement());
}

// The first pick on the path only activates the other part's context, and so returns 0, gives no
// value and imports nothing. The second pick on the same path finds the context active and imports
// the element.
TEST_F(PartAgentTest, APickInAPassiveContextActivatesTheContextInsteadOfGivingAValue) {
  KVOClassHandle<KVOApplicationFrame> frame(new KVOApplicationFrame);
  auto* agent = Make<KVOZukPartAgent>();
  KVOClassHandle<KVOPathElement> path = PathThroughProduct(outside, 0);
  KVOString type;
  int mode = -1;
  KVOClassHandle<KVOPathElement> decoded;
  decoded.Attach(agent->DecodePath(path.get(), type, &mode));
  // The decode hands back the caller's own path, not a copy, and tells through the mode that the
  // context is passive.
  EXPECT_EQ(path.get(), decoded.get());
  EXPECT_EQ(KVOZukPartAgentImpl::PassiveContextMode, mode);
  EXPECT_EQ(0x4u, agent->GetContextWord() & 0x4);
  // The cursor shows the arrow with its chain link.
  const unsigned int cursor = agent->GetPreselectionCursor();
  EXPECT_NE(0u, cursor);
  EXPECT_EQ(1, KVODialog::IsCursorDefined(cursor));

  EXPECT_EQ(0, Pick(agent, path.get()));
  EXPECT_EQ(nullptr, agent->GetValue());
  // The attribute holds the alias of the other part and the load mode, joined by a colon.
  EXPECT_EQ(other.Part()->GetAlias().str() + ":EditMode", ActivatedContext());
  EXPECT_TRUE(Imported().empty());
  EXPECT_EQ(cursor, agent->GetPreselectionCursor()) << "defined once";
  // The activation read the other part in the mode asked: a pick there now takes its element.
  EXPECT_EQ(3, KVOIMfLoadMode_var(static_cast<KVOBaseUnknown*>(other.Document()))->GetLoadMode());
  EXPECT_EQ(1, Pick(agent, path.get()));
  EXPECT_EQ(1u, Imported().size());

  // A pick elsewhere shows the standard cursor again; the cursor goes with the agent.
  EXPECT_EQ(1, Pick(agent, point1));
  EXPECT_EQ(0u, agent->GetPreselectionCursor());
  // The agent is taken off the fixture's list before its destruction is requested here, so the
  // fixture does not deal with it a second time. The destruction is delayed until the idle run,
  // and only then is the cursor gone.
  agents.clear();
  agent->RequestDelayedDestruction();
  app.RunIdle();
  EXPECT_EQ(0, KVODialog::IsCursorDefined(cursor));
}

TEST_F(PartAgentTest, TheContextIsNotActivatedWhileTheProcessUsesMoreMemoryThanTheLimit) {
  struct Case {
    const char* name;
    const char* limit;  // GOF_LOW_MEMORY, null when unset
    unsigned char detect;
    float used;
    bool activated;
  };
  // The activation is stopped only when a limit is set, detection is on and the memory in use
  // exceeds the limit. Each of the first three cases lacks one of these conditions.
  const Case cases[] = {
      {"no limit set", nullptr, 1, 5000.0f, true},
      {"detection off", "100", 0, 5000.0f, true},
      {"below the limit", "100", 1, 50.0f, true},
      {"above the limit", "100", 1, 500.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The attribute is emptied for each case, or the activation of an earlier one would be taken
    // for this one's.
    edited.Part()->SetStringAttr("ActivatedContext", "");
    KVOSetEnvOverride("GOF_LOW_MEMORY", c.limit);
    KVOResetEnvCache();
    // The second figure is the one compared: the refusal reports 500 in use against a limit of
    // 100, not the doubled 1000.
    KVOScriptAvailableMemory(1000, c.used, 2 * c.used);
    auto* agent = Make<KVOZukPartAgent>();
    agent->SetDetectLowMemory(c.detect);
    // A pick in a passive context returns 0 whether or not the activation runs, so the attribute
    // and the message have to tell the cases apart.
    EXPECT_EQ(0, Pick(agent, PathThroughProduct(outside, 0).get()));
    EXPECT_EQ(c.activated, !ActivatedContext().empty());
    if (!c.activated) {
      EXPECT_EQ("Memory in use is 500, above the limit of 100: the operation was not run.",
                agent->GetMessage().str());
    }
  }
}

TEST_F(PartAgentTest, AGraphicPathPickedFromTheSelectionSetIsKeptUntilTheValueIsStored) {
  // A command's agent, as commands derive them, that shows its implementation.
  struct Exposed : KVOZukPartAgent {
    using KVOFeatureAgent::GetImplementation;
    using KVOZukPartAgent::KVOZukPartAgent;
  };
  auto* agent = Make<Exposed>();
  auto* selectionSet = new KVOCSOAgent("SelectionSet");
  KVOClassHandle<KVOSelectionNotification> offered(new KVOSelectionNotification(*PathTo(point1).get()));
  KVOClassHandle<KVOPathElement> decoded, processed;
  // The notification is decoded as coming from the selection set, which is what makes the agent
  // keep the graphic path processed next.
  decoded.Attach(agent->DecodeNotification(selectionSet, offered.get()));
  KVOClassHandle<KVOGraphicPathElement> graphic(new KVOGraphicPathElement);
  // The decoded elements are copied one by one, counted from 1, into a graphic path, the kind the
  // agent keeps.
  for (int i = 1; i <= decoded->GetSize(); ++i) graphic->AddChildElement(decoded->GetElement(i));
  processed.Attach(agent->ProcessPath(graphic.get(), 0));
  ASSERT_TRUE(!!processed);
  // The test lets go of its own handles, so the leaf read below can only be reached through the
  // path the agent holds.
  graphic = KVOClassHandle<KVOGraphicPathElement>();
  decoded = KVOClassHandle<KVOPathElement>();
  // The kept path outlives the caller's.
  const auto& kept = agent->GetImplementation()->GetSelectionSetPaths();
  ASSERT_EQ(1u, kept.size());
  EXPECT_EQ(Obj(point1), kept[0]->GetLeafElement());
  // A path that is not graphic is not kept.
  processed.Attach(agent->ProcessPath(PathTo(point2).get(), 0));
  EXPECT_EQ(1u, kept.size());
  // Storing the value ends the acquisition and empties the list of kept paths.
  agent->StoreValue();
  EXPECT_TRUE(kept.empty());
  selectionSet->RequestDelayedDestruction();
}
