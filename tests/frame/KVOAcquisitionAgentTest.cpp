// The dialog engine's acquisition by a path agent: the order of its steps and the mode they share, the
// types it filters, a platform error thrown by a step, an agent that waits again after storing, the
// agents that drive acquisitions from the current selection, and the toolkit's cursors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KVOActivate.h"
#include "KVOApplication.h"
#include "KVOCSO.h"
#include "KVOCSOAgent.h"
#include "KVODialog.h"
#include "KVOError.h"
#include "KVOFrameTestObjects.h"
#include "KVOFrmEditor.h"
#include "KVOGraphicPathElement.h"
#include "KVOI3DGeoVisu.h"
#include "KVOMultiSel.h"
#include "KVOMultiSelEvent.h"
#include "KVOPathElementAgent.h"
#include "KVOPickPath.h"
#include "KVOSO.h"
#include "KVOSelectionNotification.h"
#include "KVOSurfacicRep.h"
#include "KVOViewer.h"
#include "KVOViewerEvent.h"

namespace {
// Logs each step with the mode it was given; DecodePath answers mode 7.
class StepAgent : public KVOPathElementAgent {
 public:
  // A null type leaves the agent without a filter, so it takes any path.
  explicit StepAgent(const char* type = nullptr) : KVOPathElementAgent("Steps", type) {}
  KVOPathElement* DecodeNotification(KVOCommand* sender, KVONotification* n) override {
    steps.push_back("decode");
    return KVOPathElementAgent::DecodeNotification(sender, n);
  }
  // The base decodes first and 7 is written over whatever mode it set. The later steps log the
  // mode they receive, so a 7 there proves that it was handed on from here.
  KVOPathElement* DecodePath(KVOPathElement* path, KVOString& type, int* mode) override {
    KVOPathElement* kept = KVOPathElementAgent::DecodePath(path, type, mode);
    steps.push_back("path " + type.str());
    *mode = 7;
    return kept;
  }
  KVOPathElement* PrecheckPath(KVOPathElement* path) override {
    steps.push_back("precheck");
    return KVOPathElementAgent::PrecheckPath(path);
  }
  KVOPathElement* CheckPath(KVOPathElement* path, int mode) override {
    steps.push_back("check " + std::to_string(mode));
    return KVOPathElementAgent::CheckPath(path, mode);
  }
  KVOPathElement* ProcessPath(KVOPathElement* path, int mode) override {
    steps.push_back("process " + std::to_string(mode));
    // The throw comes after the log entry and before the base call, so a failed pick ends its log
    // with "process 7" and no "store".
    if (lowMemory) KVOThrow(new KVOError("MfErrLowMemory"));
    return KVOPathElementAgent::ProcessPath(path, mode);
  }
  void StoreValue() override {
    steps.push_back("store");
    // The state is changed while the pick is still being handled, which makes TakeNotification
    // answer 0 although the value is already kept.
    if (waitAgain) SetValuationState(Unvalued);
  }
  std::vector<std::string> steps;
  bool lowMemory = false, waitAgain = false;
};

// The agent is held by a plain pointer, so the destructor asks for its destruction and runs one
// idle moment to carry it out. This works because app, a member, is still alive while the
// destructor's body runs.
struct AcquisitionTest : ::testing::Test {
  ~AcquisitionTest() override {
    agent->RequestDelayedDestruction();
    app.RunIdle();
  }
  // Sends the two-element path root, leaf as a selection without a sender. The answer is 1 when
  // the pick leaves the agent valued and 0 when it does not.
  int Pick(KVOBaseUnknown* leaf) {
    KVOPathElement path(root.get());
    path.AddChildElement(leaf);
    KVOClassHandle<KVOSelectionNotification> pick(new KVOSelectionNotification(path));
    return agent->TakeNotification(nullptr, pick.get());
  }
  KVOApplication app;
  KVOBaseUnknown_var root{NewFrmPlain()}, shape{NewFrmShape()};
  StepAgent* agent = new StepAgent;
};
}  // namespace

TEST_F(AcquisitionTest, APickGoesThroughEveryStepInOrderWithTheModeTheDecodeGave) {
  EXPECT_EQ(1, Pick(shape.get()));
  // "path " ends in a blank because this agent has no type filter, so the type string it logs is
  // empty.
  EXPECT_EQ((std::vector<std::string>{"decode", "path ", "precheck", "check 7", "process 7", "store"}),
            agent->steps);
  EXPECT_EQ(shape.get(), agent->GetElementValue());
  EXPECT_EQ(KVOAcquisitionAgent::Valued, agent->GetValuationState());
}

TEST_F(AcquisitionTest, AnAgentKeepsOnlyPathsHoldingOneOfItsTypes) {
  struct Case {
    std::vector<const char*> types;
    bool valued;
  };
  // One matching type is enough: in the last case "FrmTestNothing" is not in the path, but
  // "FrmTestShape" is the leaf, so the pick is taken.
  const Case cases[] = {{{}, true},
                        {{"FrmTestShape"}, true},
                        {{"FrmTestNothing"}, false},
                        {{"FrmTestNothing", "FrmTestShape"}, true}};
  for (const Case& c : cases) {
    auto* typed = new StepAgent(c.types.empty() ? nullptr : c.types[0]);
    for (size_t i = 1; i < c.types.size(); ++i) typed->AddElementType(c.types[i]);
    // Pick works on the fixture's agent, so the typed one takes its place for the checks. The
    // second swap puts the original back, to be released by the destructor, and the typed one is
    // released here.
    std::swap(typed, agent);
    EXPECT_EQ(c.valued ? 1 : 0, Pick(shape.get())) << c.types.size();
    // With an argument of 3 the answer is still the first type given, or an empty string when
    // there is none. The name at 0 is empty even when the agent has types.
    EXPECT_EQ(c.types.empty() ? "" : c.types[0], agent->GetFilteredElementType(3).str());
    EXPECT_EQ(static_cast<int>(c.types.size()), agent->GetFilteredElementTypeCount());
    EXPECT_EQ("", agent->GetFilteredElementTypeName(0).str());
    std::swap(typed, agent);
    typed->RequestDelayedDestruction();
  }
}

TEST_F(AcquisitionTest, APlatformErrorThrownByAStepRefusesThePickAndBecomesTheAgentsMessage) {
  agent->lowMemory = true;
  EXPECT_EQ(0, Pick(shape.get()));
  EXPECT_EQ(0, agent->IsOutputSet());
  EXPECT_EQ(nullptr, agent->GetValue());
  // The error does not leave TakeNotification: its name becomes the message, and the pick is
  // answered with 0.
  EXPECT_EQ(KVOUnicodeString("MfErrLowMemory"), agent->GetMessage());
  EXPECT_EQ("process 7", agent->steps.back()) << "nothing is stored";
  // The failure does not block the agent: the same pick succeeds without InitializeAcquisition in
  // between. DisplayMessage with null then empties the message.
  agent->lowMemory = false;
  EXPECT_EQ(1, Pick(shape.get()));
  agent->DisplayMessage(nullptr);
  EXPECT_TRUE(agent->GetMessage().IsEmpty());
}

TEST_F(AcquisitionTest, AnAgentThatWaitsAgainAfterStoringKeepsItsValueButIsNotValued) {
  agent->waitAgain = true;
  EXPECT_EQ(0, Pick(shape.get()));
  EXPECT_EQ(KVOAcquisitionAgent::Unvalued, agent->GetValuationState());
  EXPECT_EQ(shape.get(), agent->GetElementValue());
  // Setting the state by hand is enough to turn the output on, with no new pick. The value 1 is
  // not accepted as a state.
  EXPECT_EQ(S_OK, agent->SetValuationState(KVOAcquisitionAgent::Valued));
  EXPECT_EQ(1, agent->IsOutputSet());
  EXPECT_EQ(E_INVALIDARG, agent->SetValuationState(1));
}

TEST_F(AcquisitionTest, ASelectionSentByASelectionAgentComesFromAKindTheAgentsKnow) {
  // Notes who sent the selection before the usual steps run. The null test comes first because a
  // notification may have no sender, as with the fixture's Pick.
  struct Sender : StepAgent {
    KVOPathElement* DecodeNotification(KVOCommand* sender, KVONotification* n) override {
      fromSelection = sender && sender->IsAKindOf("KVOCSOAgent");
      return StepAgent::DecodeNotification(sender, n);
    }
    bool fromSelection = false;
  };
  auto* receiver = new Sender;
  auto* cso = new KVOCSOAgent("FromSelection");
  KVOPathElement path(root.get());
  path.AddChildElement(shape.get());
  EXPECT_EQ(1, cso->SendSelection(receiver, path));
  EXPECT_TRUE(receiver->fromSelection);
  EXPECT_EQ(0, cso->SendSelection(nullptr, path));
  // Both commands were made with new, so each has to be asked to go. The release itself takes
  // place in the idle moment run by the fixture's destructor.
  receiver->RequestDelayedDestruction();
  cso->RequestDelayedDestruction();
}

// The selection set's paths, in its order, each as the class it is: a graphic pick stays one.
TEST_F(AcquisitionTest, ASelectionAgentOffersThePathsOfTheCurrentSelectionSet) {
  struct Receiver : StepAgent {
    KVOPathElement* DecodeNotification(KVOCommand* sender, KVONotification* n) override {
      auto* selection = dynamic_cast<KVOSelectionNotification*>(n);
      // "graphic" needs all three to hold: a selection agent as sender, a selection notification,
      // and a path whose real class is graphic. If the path were copied into a plain one on the
      // way, this would log "plain".
      got.push_back(sender && sender->IsAKindOf("KVOCSOAgent") && selection &&
                            dynamic_cast<const KVOGraphicPathElement*>(&selection->GetPath())
                        ? "graphic"
                        : "plain");
      return StepAgent::DecodeNotification(sender, n);
    }
    std::vector<std::string> got;
  };
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmEditor);
  // The editor has to be current before the selection agent is made, because the agent takes its
  // selection set from the editor it was made in.
  KVOFrmEditor::SetCurrentEditor(editor.get());
  auto* cso = new KVOCSOAgent("FromSelection");
  auto* receiver = new Receiver;
  EXPECT_EQ(editor->GetCSO(), cso->GetSelectionSet());
  EXPECT_EQ(0, cso->SendSelectionSet(receiver)) << "an empty set offers nothing";
  KVOClassHandle<KVOPathElement> plain(new KVOPathElement(root.get()));
  plain->AddChildElement(shape.get());
  KVOClassHandle<KVOGraphicPathElement> picked(new KVOGraphicPathElement);
  picked->AddChildElement(root.get());
  picked->AddChildElement(shape.get());
  editor->GetCSO()->AddElement(picked.get());
  editor->GetCSO()->AddElement(root.get());  // no path
  editor->GetCSO()->AddElement(plain.get());
  // The set holds three elements but two paths, so root is passed over and the count is 2. The
  // second path is offered even though the first was already taken.
  EXPECT_EQ(2, cso->SendSelectionSet(receiver));
  EXPECT_EQ((std::vector<std::string>{"graphic", "plain"}), receiver->got);
  EXPECT_EQ(0, cso->SendSelectionSet(nullptr));
  // Done before the editor's handle ends, so that no destroyed editor stays current for later
  // tests.
  KVOFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(editor->GetCSO(), cso->GetSelectionSet()) << "the agent keeps the editor it was made in";
  receiver->RequestDelayedDestruction();
  cso->RequestDelayedDestruction();
}

namespace {
// A shape shown in a viewer of its own, as a face with a mesh, and the click on it.
struct ShownShape {
  KVOBaseUnknown_var shape{NewFrmShape()};
  std::unique_ptr<KVOViewer> viewer;
  explicit ShownShape(const char* name, float z) : viewer(new KVOViewer(name)) {
    viewer->SetRoot(shape.get(), IID_KVOI3DGeoVisu);
    // One flat triangle with corners (0,0,z), (3,0,z) and (0,3,z). Any point met on it has the
    // height z, so giving each viewer its own z tells which one a pick came from.
    dynamic_cast<KVOSurfacicRep*>(viewer->GetRootRep())->SetMesh({0, 0, z, 3, 0, z, 0, 3, z}, {0, 1, 2});
  }
  KVOPickPath* Pick() {
    auto* pick = new KVOPickPath;
    pick->AddRef();  // the caller's reference
    viewer->PickPathByName({"Face.7"}, *pick);
    return pick;
  }
  KVOActivate* Click() {
    KVOClassHandle<KVOPickPath> pick;
    // Attach takes over the reference that Pick added for its caller, so none is added here. The
    // local handles on the pick and its event end with this function, while the click returned
    // still has to lead to both.
    pick.Attach(Pick());
    KVOClassHandle<KVOViewerEvent> event(new KVOViewerEvent(viewer.get(), pick.get()));
    auto* click = new KVOActivate;
    click->AddRef();  // the caller's reference
    click->SetDataNotification(event.get());
    return click;
  }
};

// Answers -1 when the path is not graphic or has no intersection, which cannot be mistaken for the
// heights 1, 2 and 3 used by the tests.
float PointZ(KVOPathElement* path) {
  auto* graphic = dynamic_cast<KVOGraphicPathElement*>(path);
  return graphic && graphic->GetIntersection() ? graphic->GetIntersection()->z : -1.f;
}
}  // namespace

// A click in a viewer is decoded there into a graphic path that knows where it met the element.
TEST_F(AcquisitionTest, AClickInAViewerIsDecodedThereWithThePointItMet) {
  ShownShape shown("Clicked", 2.f);
  KVOClassHandle<KVOActivate> click;
  click.Attach(shown.Click());
  ASSERT_EQ(1, agent->TakeNotification(nullptr, click.get()));
  EXPECT_EQ(shown.shape.get(), agent->GetElementValue());
  // The mesh lies flat at height 2, so the intersection has to report z = 2.
  EXPECT_EQ(2.f, PointZ(agent->GetValue()));
  EXPECT_EQ((std::vector<std::string>{"decode", "path ", "precheck", "check 7", "process 7", "store"}),
            agent->steps);
  // Once the viewer is gone, what was clicked in it cannot be told.
  shown.viewer.reset();
  // The acquisition is started afresh so that the second take is judged alone and not by the value
  // the first click left.
  agent->InitializeAcquisition();
  EXPECT_EQ(0, agent->TakeNotification(nullptr, click.get()));
  EXPECT_EQ(nullptr, agent->GetValue());
  KVOClassHandle<KVOActivate> empty(new KVOActivate);
  EXPECT_EQ(0, agent->TakeNotification(nullptr, empty.get())) << "a click without its event";
}

// A selection of several elements gives one value, or every one to an agent of multiple acquisition.
TEST_F(AcquisitionTest, ASelectionOfSeveralElementsValuesAnAgentOfMultipleAcquisitionWithEach) {
  // The picks are added in the order gone (3), first (1), second (2), and gone loses its viewer
  // before the event is sent. That leaves 1 and then 2. The event belongs to the first viewer, yet
  // the pick made in the second one counts too.
  ShownShape first("First", 1.f), second("Second", 2.f), gone("Gone", 3.f);
  KVOClassHandle<KVOMultiSelEvent> event(new KVOMultiSelEvent(first.viewer.get()));
  KVOClassHandle<KVOPickPath> a, b, c;
  a.Attach(gone.Pick());
  b.Attach(first.Pick());
  c.Attach(second.Pick());
  gone.viewer.reset();
  for (KVOPickPath* pick : {a.get(), b.get(), c.get()}) event->GetPickPathList().AddPath(pick);
  KVOClassHandle<KVOMultiSel> several(new KVOMultiSel);
  several->SetDataNotification(event.get());
  struct Case {
    KVOEngineBehavior behavior;
    std::vector<float> values;  // the point of each value of the list; empty: a single value
  };
  // Behavior 0 expects one value and an empty list, while MultipleAcquisition expects the list 1,
  // 2. In both cases GetValue is the pick at height 1.
  for (const Case& c : {Case{0, {}}, Case{KVOAcquisitionAgent::MultipleAcquisition, {1.f, 2.f}}}) {
    SCOPED_TRACE(c.behavior ? "multiple" : "single");
    agent->SetBehavior(c.behavior);
    agent->InitializeAcquisition();
    ASSERT_EQ(1, agent->TakeNotification(nullptr, several.get()));
    EXPECT_EQ(1.f, PointZ(agent->GetValue())) << "the first pick whose viewer lives";
    KVOSO* values = agent->GetListOfValues();
    std::vector<float> got;
    // The list counts from 1 and may be null for a single acquisition, which then reads as no
    // values.
    for (int i = 1; values && i <= values->GetSize(); ++i)
      got.push_back(PointZ(dynamic_cast<KVOPathElement*>(values->GetElement(i))));
    EXPECT_EQ(c.values, got);
  }
}

TEST(KVODialogCursor, ACursorIsDefinedOnlyFromAPatternAsLongAsItsSizeWithItsHotSpotInside) {
  struct Case {
    const char* pattern;
    int width, height, hotX, hotY;
    bool defined;
  };
  // The pattern needs width times height characters, here 2 x 3 = 6, so "abcde" with 5 is refused.
  // The hot spot counts from 0, so with a width of 2 an x of 1 is the last one inside and 2 is
  // refused, as are a y of -1 and a width of 0.
  const Case cases[] = {{"ab"
                         "cd"
                         "ef",
                         2, 3, 1, 1, true},
                        {"abcde", 2, 3, 0, 0, false},
                        {nullptr, 2, 3, 0, 0, false},
                        {"abcdef", 2, 3, 2, 0, false},
                        {"abcdef", 0, 3, 0, 0, false},
                        {"abcdef", 2, 3, 0, -1, false}};
  for (const Case& c : cases) {
    unsigned int cursor = KVODialog::DefineCursor(c.pattern, c.width, c.height, c.hotX, c.hotY);
    EXPECT_EQ(c.defined, cursor != 0) << (c.pattern ? c.pattern : "null");
    EXPECT_EQ(c.defined ? 1 : 0, KVODialog::IsCursorDefined(cursor));
    // A refused cursor is 0, and it goes through the same calls: freeing it has to be harmless and
    // it has to stay undefined.
    KVODialog::FreeCursor(cursor);
    EXPECT_EQ(0, KVODialog::IsCursorDefined(cursor));
  }
}
