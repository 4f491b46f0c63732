// The replay of a pick made in a passive context: the agent keeps a copy of the notification that carried
// it and, once processing activated the context and the value is stored, sends the click again, picks a
// rectangle again over the pixels its picks covered, or picks each element of the selection set again
// at its pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOAgentTestParts.h"
#include "KVOApplicationFrame.h"
#include "KVOCSOAgent.h"
#include "KVOGraphicPathElement.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIMfLoadMode.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOMultiSel.h"
#include "KVOMultiSelEvent.h"
#include "KVOPrdWorkModeServices.h"
#include "KVOSO.h"
#include "KVOSpecContainer.h"
#include "KVOViewer.h"
#include "KVOViewerEvent.h"
#include "KVOZukPartAgent.h"

namespace {
// A command of another library: the notifications that reach it go to its agent, and it counts them.
class AcquiringCommand : public KVOCommand {
 public:
  AcquiringCommand() : KVOCommand(nullptr, "Acquiring") {}
  int AnalyseNotification(KVOCommand* sender, KVONotification* notification) override {
    received.emplace_back(notification);
    return agent ? agent->TakeNotification(sender, notification) : 0;
  }
  KVOFeatureAgent* agent = nullptr;
  std::vector<KVOBaseUnknown_var> received;
};

// An agent as commands derive them, that shows its implementation.
struct ReplayAgent : KVOZukPartAgent {
  using KVOFeatureAgent::GetImplementation;
  using KVOZukPartAgent::KVOZukPartAgent;
};

// The other part shown in a viewer through its product, its document read as a product only: a pick
// there is in a passive context.
struct PickReplayTest : AgentTestParts {
  KVOSpecFeature* low = other.Point(otherSet, "Point.11", -1, -1, 0);
  KVOSpecFeature* high = other.Point(otherSet, "Point.12", 1, 1, 0);
  KVOSpecFeature* beside = other.Point(otherSet, "Point.13", 1.2, 0, 0);
  KVOSpecFeature* between = other.Point(otherSet, "Point.14", 0, 0, 0);
  KVOClassHandle<KVOPathElement> passive = PathThroughProduct(outside, 0);
  KVOBaseUnknown* product = Obj(other.Document()->GetProductContainerImpl()->GetRoots()[0]);
  KVOViewer viewer{"Other"};
  AcquiringCommand* father = new AcquiringCommand;

  PickReplayTest() {
    // Shown while it was read whole, as from its stream before it was read again as a product.
    KVOIMfLoadMode_var mode(static_cast<KVOBaseUnknown*>(other.Document()));
    mode->SwitchToMode(3);
    other.SetCurrent(between);
    other.Part()->Update();
    viewer.SetRoot(product, IID_KVOI3DGeoVisu);
    viewer.GetRootRep();
    mode->SwitchToMode(0);
  }
  ~PickReplayTest() override { father->RequestDelayedDestruction(); }

  ReplayAgent* MakeAgent(KVOEngineBehavior behavior = 0) {
    auto* agent = new ReplayAgent("Agent", nullptr, behavior, 0, KVOBaseUnknown_var(), 0);
    agent->SetActiveObjectPath(active);
    agent->SetFather(father);
    father->agent = agent;
    agents.push_back(agent);
    return agent;
  }
  KVOClassHandle<KVOPickPath> PickOf(KVOSpecFeature* point) {
    KVOClassHandle<KVOPickPath> pick(new KVOPickPath);
    EXPECT_EQ(S_OK, viewer.PickPathByName({KVOViewer::RepName(viewer.GetRootRep()), point->GetAlias().str()},
                                          *pick.get()));
    return pick;
  }
  KVOClassHandle<KVOGraphicPathElement> GraphicPathOf(KVOSpecFeature* point) {
    KVOClassHandle<KVOGraphicPathElement> path(new KVOGraphicPathElement);
    EXPECT_EQ(S_OK, viewer.PickByName({KVOViewer::RepName(viewer.GetRootRep()), point->GetAlias().str()},
                                      *path.get()));
    return path;
  }
  KVOClassHandle<KVOActivate> Click(KVOSpecFeature* point) {
    KVOClassHandle<KVOActivate> click(new KVOActivate);
    KVOClassHandle<KVOViewerEvent> event(new KVOViewerEvent(&viewer, PickOf(point).get()));
    click->SetDataNotification(event.get());
    return click;
  }
  // The alias nearest the leaf of a value (a copy imported keeps its source's); "" without one.
  static std::string LeafAlias(KVOBaseUnknown* value) {
    auto* path = dynamic_cast<KVOPathElement*>(value);
    for (int i = path ? path->GetSize() : 0; i >= 1; --i)
      if (KVOSpecFeature* f = KVOSpecFeature::From(path->GetElement(i)); f && !f->GetAlias().IsEmpty())
        return f->GetAlias().str();
    return "";
  }
  static std::string ValueSource(KVOFeatureAgent* agent) { return LeafAlias(agent->GetValue()); }
  int OtherLoadMode() const {
    return KVOIMfLoadMode_var(static_cast<KVOBaseUnknown*>(other.Document()))->GetLoadMode();
  }
  // The name of the lowest rep of a point on the path.
  static std::string PointOn(KVORepPath* reps) {
    for (int i = reps->Size() - 1; i >= 0; --i)
      if (const std::string name = KVOViewer::RepName(reps->GetRep(i)); name.rfind("Point.", 0) == 0)
        return name;
    return "";
  }
};
}  // namespace

TEST_F(PickReplayTest, AClickInAPassiveContextIsSentAgainOnceItIsActive) {
  ReplayAgent* agent = MakeAgent();
  KVOClassHandle<KVOActivate> click = Click(outside);
  EXPECT_EQ(0, agent->TakeNotification(command, click.get()));
  KVONotification* copy = agent->GetImplementation()->GetNotificationCopy();
  ASSERT_NE(nullptr, copy);
  EXPECT_NE(click.get(), copy);
  EXPECT_EQ(1, agent->GetImplementation()->IsContextActivated());
  EXPECT_EQ(3, OtherLoadMode());

  // The engine stores the agent's value: the copy goes to the agent's father, and the agent takes it.
  agent->StoreValue();
  ASSERT_EQ(1u, father->received.size());
  EXPECT_EQ(copy, father->received[0].get());
  EXPECT_EQ(copy, agent->GetImplementation()->GetNotificationCopy()) << "not copied again";
  EXPECT_EQ(0, agent->GetImplementation()->IsContextActivated());
  EXPECT_EQ(1, agent->IsOutputSet());
  EXPECT_EQ("Point.9", ValueSource(agent));
  EXPECT_EQ(copy, agent->GetLastNotification());

  // Stored again with no new pick, it is not sent again.
  agent->StoreValue();
  EXPECT_EQ(1u, father->received.size());
}

TEST_F(PickReplayTest, AReplayThatMeetsAPassiveContextAgainIsNotSentASecondTime) {
  const char stream[] = "stream";
  ASSERT_EQ(S_OK, KVOIPVGVisuAccess_var(static_cast<KVOIProviders*>(other.Document()))
                      ->SetPVGStream(stream, sizeof stream));
  // Shown from its stream, the product stays so whatever its document is read in.
  ASSERT_EQ(S_OK, KVOPrdWorkModeServices::ChangeWorkMode(product, KVOUnicodeString("VisuMode")));
  ReplayAgent* agent = MakeAgent();
  EXPECT_EQ(0, agent->TakeNotification(command, Click(outside).get()));
  agent->StoreValue();
  ASSERT_EQ(1u, father->received.size());
  EXPECT_EQ(0, agent->IsOutputSet());
  EXPECT_EQ(nullptr, agent->GetValue());
  agent->StoreValue();
  EXPECT_EQ(1u, father->received.size());
}

TEST_F(PickReplayTest, ANewNotificationDiscardsTheCopyAndTheActivation) {
  ReplayAgent* agent = MakeAgent();
  EXPECT_EQ(0, agent->TakeNotification(command, Click(outside).get()));
  KVOClassHandle<KVONotification> first(agent->GetImplementation()->GetNotificationCopy());
  // A pick in the edited part: stored as it is, nothing replayed.
  EXPECT_EQ(1, Pick(agent, point1));
  EXPECT_NE(first.get(), agent->GetImplementation()->GetNotificationCopy());
  EXPECT_EQ(0, agent->GetImplementation()->IsContextActivated());
  agent->StoreValue();
  EXPECT_TRUE(father->received.empty());
  // A notification of another kind is not kept.
  KVOClassHandle<KVONotification> other(new KVONotification);
  agent->DecodeNotification(command, other.get());
  EXPECT_EQ(nullptr, agent->GetImplementation()->GetNotificationCopy());
}

TEST_F(PickReplayTest, StoringWithoutAnActivationOnlyForgetsTheMessageAndTheKeepLinkAnswer) {
  KVOClassHandle<KVOApplicationFrame> frame(new KVOApplicationFrame);
  KVODlgNotify::SetAnswerProvider([](const KVODlgNotifyRecord&) { return KVODlgNotify::AnswerNo; });
  // Read whole: a pick there is in no passive context.
  KVOIMfLoadMode_var(static_cast<KVOBaseUnknown*>(other.Document()))->SwitchToMode(3);
  ReplayAgent* agent = MakeAgent();
  agent->SetKeepLinkValue(1);
  agent->SetConfirmLinkCreationValue(1);
  EXPECT_EQ(1, agent->TakeNotification(command, Click(outside2).get()));
  EXPECT_EQ(1u, KVODlgNotify::GetRecords().size());
  KVOUnicodeString message("a message");
  agent->DisplayMessage(&message);
  agent->StoreValue();
  EXPECT_TRUE(father->received.empty());
  EXPECT_EQ("", agent->GetMessage().str());
  EXPECT_EQ(1, agent->IsOutputSet());
  // The question is asked again.
  EXPECT_EQ(1, agent->TakeNotification(command, Click(outside2).get()));
  EXPECT_EQ(2u, KVODlgNotify::GetRecords().size());
}

TEST_F(PickReplayTest, ARectangleIsPickedAgainOverThePixelsItsPicksCovered) {
  ReplayAgent* agent = MakeAgent();
  KVOClassHandle<KVOMultiSel> rectangle(new KVOMultiSel);
  KVOClassHandle<KVOMultiSelEvent> event(new KVOMultiSelEvent(&viewer));
  event->GetPickPathList().AddPath(PickOf(low).get());
  event->GetPickPathList().AddPath(PickOf(high).get());
  rectangle->SetDataNotification(event.get());
  EXPECT_EQ(0, agent->TakeNotification(command, rectangle.get()));
  auto* copy = dynamic_cast<KVOMultiSel*>(agent->GetImplementation()->GetNotificationCopy());
  ASSERT_NE(nullptr, copy);
  auto* copied = dynamic_cast<KVOMultiSelEvent*>(copy->GetDataNotification());
  ASSERT_NE(event.get(), copied);
  EXPECT_EQ(event->GetPickPathList().GetPath(1), copied->GetPickPathList().GetPath(1));

  agent->StoreValue();
  // The rectangle from Point.11 to Point.12 holds Point.14 too, not Point.13 beside it; the paths come
  // in the order of the scene.
  const KVOPickPathList& again = copied->GetPickPathList();
  ASSERT_EQ(3, again.GetSize());
  EXPECT_EQ("Point.11", PointOn(again.GetPath(1)));
  EXPECT_EQ("Point.12", PointOn(again.GetPath(2)));
  EXPECT_EQ("Point.14", PointOn(again.GetPath(3)));
  EXPECT_NE(event->GetPickPathList().GetPath(1), again.GetPath(1));
  ASSERT_EQ(1u, father->received.size());
  ASSERT_NE(nullptr, agent->GetValue());
  EXPECT_LT(0, agent->HowManyElementsCreated(agent->GetValue()));
}

TEST_F(PickReplayTest, ARectangleOfPicksInNoViewerIsReplayedAsTheUserMadeIt) {
  ReplayAgent* agent = MakeAgent();
  KVOClassHandle<KVOMultiSel> rectangle(new KVOMultiSel);
  KVOClassHandle<KVOMultiSelEvent> event(new KVOMultiSelEvent(&viewer));
  std::vector<KVOClassHandle<KVOPickPath>> picks = {PickOf(low), PickOf(high)};
  for (const auto& pick : picks) {
    pick->SetViewer(nullptr);
    event->GetPickPathList().AddPath(pick.get());
  }
  rectangle->SetDataNotification(event.get());
  EXPECT_EQ(0, agent->TakeNotification(command, rectangle.get()));
  auto* copy = dynamic_cast<KVOMultiSel*>(agent->GetImplementation()->GetNotificationCopy());
  ASSERT_NE(nullptr, copy);
  agent->StoreValue();
  const KVOPickPathList& kept =
      dynamic_cast<KVOMultiSelEvent*>(copy->GetDataNotification())->GetPickPathList();
  ASSERT_EQ(2, kept.GetSize());
  EXPECT_EQ(picks[0].get(), kept.GetPath(1));
  EXPECT_EQ(picks[1].get(), kept.GetPath(2));
  ASSERT_EQ(1u, father->received.size());
  EXPECT_EQ("Point.11", ValueSource(agent));
}

TEST_F(PickReplayTest, TheSelectionSetIsPickedAgainAtEachElementsPixel) {
  struct Case {
    const char* name;
    KVOEngineBehavior behavior;
    std::vector<KVOSpecFeature * PickReplayTest::*> picked;
    int listed;  // values in the list of values
    bool valued;
  };
  using T = PickReplayTest;
  const Case cases[] = {
      {"several, multiple acquisition",
       KVOAcquisitionAgent::MultipleAcquisition,
       {&T::low, &T::high},
       2,
       false},
      {"several, one value asked", 0, {&T::low, &T::high}, 0, false},
      {"one, one value asked", 0, {&T::low}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOIMfLoadMode_var(static_cast<KVOBaseUnknown*>(other.Document()))->SwitchToMode(0);
    ReplayAgent* agent = MakeAgent(c.behavior);
    auto* selectionSet = new KVOCSOAgent("SelectionSet");
    // The engine offers the whole set in one valuation: the first path activates the context, the
    // others are then taken as they are; each is kept for the replay.
    KVOClassHandle<KVOGraphicPathElement> first = GraphicPathOf(this->*c.picked[0]);
    KVOClassHandle<KVOSelectionNotification> offered(new KVOSelectionNotification(*first.get()));
    KVOClassHandle<KVOPathElement> decoded;
    decoded.Attach(agent->DecodeNotification(selectionSet, offered.get()));
    for (KVOSpecFeature* PickReplayTest::*point : c.picked) {
      KVOClassHandle<KVOGraphicPathElement> path = GraphicPathOf(this->*point);
      KVOString type;
      int mode = -1;
      KVOClassHandle<KVOPathElement> checked, processed;
      checked.Attach(agent->DecodePath(path.get(), type, &mode));
      ASSERT_TRUE(!!checked);
      processed.Attach(agent->ProcessPath(checked.get(), mode));
    }
    // One more, whose pick meets nothing now: it is left out.
    KVOClassHandle<KVOGraphicPathElement> lost = GraphicPathOf(low);
    lost->SetIntersection(
        KVOClassHandle<KVOGraphicElementIntersection>(new KVOGraphicElementIntersection(9, 9, 9)).get());
    KVOClassHandle<KVOPathElement> processed;
    processed.Attach(agent->ProcessPath(lost.get(), 0));
    ASSERT_EQ(c.picked.size() + 1, agent->GetImplementation()->GetSelectionSetPaths().size());

    agent->StoreValue();
    EXPECT_TRUE(father->received.empty()) << "nothing is sent again";
    EXPECT_EQ(1, agent->IsOutputSet());
    EXPECT_TRUE(agent->GetImplementation()->GetSelectionSetPaths().empty());
    // Each value re-picked is taken in the context now active: imported.
    KVOSO* list = agent->GetListOfValues();
    ASSERT_EQ(c.listed, list ? list->GetSize() : 0);
    for (int i = 1; i <= c.listed; ++i)
      EXPECT_LT(0, agent->HowManyElementsCreated(dynamic_cast<KVOPathElement*>(list->GetElement(i))));
    ASSERT_EQ(c.valued, agent->GetValue() != nullptr);
    if (c.valued) {
      EXPECT_LT(0, agent->HowManyElementsCreated(agent->GetValue()));
    }
    selectionSet->RequestDelayedDestruction();
  }
}

TEST_F(PickReplayTest, APixelIsThePointSeenFromTheViewpointOfAViewer) {
  ReplayAgent* agent = MakeAgent();
  struct Exposed : KVOZukPartAgentImpl {
    using KVOZukPartAgentImpl::ComputePixel;
    using KVOZukPartAgentImpl::KVOZukPartAgentImpl;
  };
  Exposed implementation(agent);
  KVOMathPoint2Df pixel(7.f, 8.f);
  EXPECT_EQ(E_FAIL, implementation.ComputePixel(nullptr, KVOMathPointf(0, 0, 0), pixel));
  KVO3DViewpoint alone;
  EXPECT_EQ(S_OK, implementation.ComputePixel(&alone, KVOMathPointf(0, 0, 0), pixel));
  EXPECT_EQ(7.f, pixel.x);
  // The viewer's 640 by 480 pixels show 2 units across their height, centred on the origin.
  EXPECT_EQ(S_OK, implementation.ComputePixel(viewer.GetMain3DViewpoint(), KVOMathPointf(1, 1, 0), pixel));
  EXPECT_FLOAT_EQ(560.f, pixel.x);
  EXPECT_FLOAT_EQ(0.f, pixel.y);
}
