// The filtering part agent: picks refused by a plane, a distance to a point, a box or a test of the
// command's own, the reference geometry moved from its instance into the picked element's, a callback
// that reverses the verdict, and the activation of a passive context filtered the same way, a document
// of a cached graphic stream activated once.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "KVOAgentTestParts.h"
#include "KVOIMovable.h"
#include "KVOIPVGDocument.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOPrdPVGDocument.h"
#include "KVOSpecContainer.h"
#include "KVOZukFilteringPartAgent.h"
#include "KVOZukFilteringPartAgentImpl.h"

namespace {
// Checks a part agent that refuses picks by geometry. Each test starts from the two parts of the
// fixture, makes an agent on the active object's path and gives it an operation. It then either
// asks the pre-processing through Passes, or sends a passive path through ProcessPath and looks
// for a value in the edited part's ActivatedContext attribute. The command answers the agent's
// callbacks from plain fields, so a test changes a verdict by writing a field. Operation,
// reference path and callbacks stay with the agent between calls, so the order in which a test
// sets them is part of what it checks.
struct FilteringAgent : KVOZukFilteringPartAgent {
  using KVOFeatureAgent::GetImplementation;
  using KVOZukFilteringPartAgent::KVOZukFilteringPartAgent;
  using KVOZukPartAgent::SetLoadMode;
  // The cast is not checked at run time: it holds only while the agent's implementation is a
  // KVOZukFilteringPartAgentImpl.
  KVOZukFilteringPartAgentImpl* Filtering() const {
    return static_cast<KVOZukFilteringPartAgentImpl*>(GetImplementation());
  }
};

// A command of another library with the tests of its own the agent calls back.
class FilteringCommand : public KVOCommand {
 public:
  FilteringCommand() : KVOCommand(nullptr, "Filtering") {}
  // The three callbacks ignore their arguments and return the current field, so an answer can be
  // changed after the callback is registered. Their signatures have to match the agent's callback
  // types, or the static_casts where they are registered no longer compile.
  int Test(KVOZukFilteringPartAgent*, KVOPathElement*) { return test; }
  int Unfiltered(KVOZukFilteringPartAgent*, KVOPathElement*) { return unfiltered; }
  int Verdict(KVOZukFilteringPartAgent*, KVOPathElement*, int) { return verdict; }
  // These defaults let a path pass the command's own test (1 refuses it), leave the activation
  // filter in force (1 lifts it) and reverse the filter's refusal or acceptance (verdict 1).
  int test = 0, unfiltered = 0, verdict = 1;
};

struct FilteringTest : AgentTestParts {
  FilteringCommand* callbacks = new FilteringCommand;
  FilteringTest() {
    // Both parts are updated once for every test. Points a test adds afterwards need an update of
    // their own, as Point.15 and Point.16 get below.
    edited.Part()->Update();
    other.Part()->Update();
  }
  // This body runs before the base fixture is torn down, while the agents holding the callbacks
  // are still in its list, so the command is handed over for delayed destruction and not deleted
  // on the spot.
  ~FilteringTest() override { callbacks->RequestDelayedDestruction(); }
  FilteringAgent* MakeFiltering() {
    auto* agent = new FilteringAgent("Agent", nullptr, 0, 0, KVOBaseUnknown_var(), 0);
    agent->SetActiveObjectPath(active);
    // The fixture's list keeps the agent; the tests use the plain pointer and do not delete it.
    agents.push_back(agent);
    return agent;
  }
  // Whether the agent lets the path through its pre-processing.
  static bool Passes(FilteringAgent* agent, KVOPathElement* path) {
    KVOClassHandle<KVOPathElement> kept;
    // Attach takes over the path that the pre-processing returns, so it is released when the
    // function ends. A null result is the refusal.
    kept.Attach(agent->ExtraPreProcessPath(path, 0));
    return !!kept;
  }
  // The plane is parallel to the x and y axes at height z: Point.2 at (1, 0, 0) lies in PlaneAt(0)
  // and 5 away from PlaneAt(5).
  static KVOMathPlane PlaneAt(double z) { return KVOMathPlane(KVOMathPoint(0, 0, z), {1, 0, 0}, {0, 1, 0}); }
  // A product of the other document placed in the one above it.
  KVOSpecFeature* Instance(const char* name, const KVOMathTransformation& position) {
    // The products are made side by side in one container. Only their order in a path built by
    // Below puts one under another, and each position then applies relative to the product before
    // it in that path.
    KVOSpecFeature* product =
        other.Document()->GetProductContainerImpl()
            ? other.Document()->GetProductContainerImpl()->CreateFeature("Product", name)
            : nullptr;
    EXPECT_NE(nullptr, product);
    EXPECT_EQ(S_OK, KVOIMovable_var(Obj(product))->SetPosition(position, nullptr));
    return product;
  }
  static KVOClassHandle<KVOPathElement> Below(std::initializer_list<KVOSpecFeature*> products,
                                              KVOPathElement* rest) {
    KVOClassHandle<KVOPathElement> path(new KVOPathElement);
    for (KVOSpecFeature* p : products) path->AddChildElement(Obj(p));
    // Elements are counted from 1. A null rest gives a path of products alone, which is how the
    // reference paths are made.
    for (int i = 1; rest && i <= rest->GetSize(); ++i) path->AddChildElement(rest->GetElement(i));
    return path;
  }
};
}  // namespace

using Agent = KVOZukFilteringPartAgent;

// Every case runs twice, with and without the validation callback, and expects the opposite result
// the second time: the plane at 5 refuses Point.2, and with a verdict of 1 the same plane lets it
// pass.
TEST_F(FilteringTest, EachOperationKeepsWhatMeetsItsGeometryAndAVerdictOf1ReversesIt) {
  struct Case {
    const char* name;
    void (*set)(FilteringAgent*, FilteringCommand*);
    bool passes;
  };
  // Point.2 lies at (1, 0, 0).
  const Case cases[] = {
      {"plane through it",
       [](FilteringAgent* a, FilteringCommand*) { a->SetPlaneIntersectionOp(PlaneAt(0)); }, true},
      {"plane above it", [](FilteringAgent* a, FilteringCommand*) { a->SetPlaneIntersectionOp(PlaneAt(5)); },
       false},
      {"point near",
       [](FilteringAgent* a, FilteringCommand*) {
         // Point.2 is 1 away from the origin, so a distance of 2 keeps it and the 0.5 of the next
         // case refuses it.
         a->SetPointDistanceOp({0, 0, 0}, 2);
       },
       true},
      {"point far",
       [](FilteringAgent* a, FilteringCommand*) {
         a->SetPointDistanceOp({0, 0, 0}, 0.5);
       },
       false},
      {"box around it",
       [](FilteringAgent* a, FilteringCommand*) {
         // Point.2 has x = 1, between 0.5 and 2, and y and z of 0, between -1 and 1. The box of
         // the next case begins at 2 on each axis and does not reach it.
         a->SetBBoxBBoxIntersectionOp(KVOMathBox({0.5, -1, -1}, {2, 1, 1}));
       },
       true},
      {"box beside it",
       [](FilteringAgent* a, FilteringCommand*) {
         a->SetBBoxBBoxIntersectionOp(KVOMathBox({2, 2, 2}, {3, 3, 3}));
       },
       false},
      {"own test passing",
       [](FilteringAgent* a, FilteringCommand* c) {
         c->test = 0;
         a->SetCustomizedComputation(c, static_cast<Agent::CustomizedComputationCB>(&FilteringCommand::Test));
       },
       true},
      {"own test refusing",
       [](FilteringAgent* a, FilteringCommand* c) {
         c->test = 1;
         a->SetCustomizedComputation(c, static_cast<Agent::CustomizedComputationCB>(&FilteringCommand::Test));
       },
       false},
  };
  for (bool reversed : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (reversed ? ", reversed" : ""));
      // A new agent for each case keeps the operation and callback of one case out of the next.
      FilteringAgent* agent = MakeFiltering();
      c.set(agent, callbacks);
      if (reversed)
        agent->SetFilterResultValidationCB(callbacks,
                                           static_cast<Agent::ValidationCB>(&FilteringCommand::Verdict));
      EXPECT_EQ(c.passes != reversed, Passes(agent, PathTo(point2).get()));
      // Unset, nothing is filtered, reversed or not.
      agent->UnsetGeometricOperationType();
      EXPECT_TRUE(Passes(agent, PathTo(point2).get()));
    }
  }
}

// The same missing box gives opposite results, depending on the operation: a distance that cannot
// be measured refuses the path, even with a limit as wide as 100, while a plane lets it through.
TEST_F(FilteringTest, AnElementWithoutABoxIsRefusedByADistanceButPassesAPlane) {
  // Neither geometry nor a representation: no box to compute.
  KVOClassHandle<KVOPathElement> path(new KVOPathElement(command));
  FilteringAgent* agent = MakeFiltering();
  agent->SetPointDistanceOp({0, 0, 0}, 100);
  EXPECT_FALSE(Passes(agent, path.get()));
  // A verdict of 1 only passes what the filter refused with 1, not what it could not tell.
  agent->SetFilterResultValidationCB(callbacks, static_cast<Agent::ValidationCB>(&FilteringCommand::Verdict));
  EXPECT_FALSE(Passes(agent, path.get()));
  // The callback is removed so that the plane's result below is the filter's own.
  agent->SetFilterResultValidationCB(nullptr, nullptr);
  agent->SetPlaneIntersectionOp(PlaneAt(5));
  EXPECT_TRUE(Passes(agent, path.get()));
}

// An agent has one operation at a time. Setting the plane discards the point and distance, whose
// getter then fails again as it did before they were set.
TEST_F(FilteringTest, TheOperationsAnswerTheirParametersOnlyWhileTheyAreSet) {
  FilteringAgent* agent = MakeFiltering();
  KVOMathPoint point;
  double distance = 0;
  KVOMathPlane plane;
  EXPECT_EQ(E_FAIL, agent->GetPointDistanceOp(point, distance));
  agent->SetPointDistanceOp({1, 2, 3}, 5);
  ASSERT_EQ(S_OK, agent->GetPointDistanceOp(point, distance));
  EXPECT_EQ(5.0, distance);
  EXPECT_EQ(2.0, point.y);
  EXPECT_EQ(E_FAIL, agent->GetPlaneIntersectionOp(plane));
  agent->SetPlaneIntersectionOp(PlaneAt(4));
  ASSERT_EQ(S_OK, agent->GetPlaneIntersectionOp(plane));
  EXPECT_EQ(4.0, plane.origin.z);
  EXPECT_EQ(E_FAIL, agent->GetPointDistanceOp(point, distance));
}

TEST_F(FilteringTest, AReferencePathSetAfterTheBoxReplacesItByItsElementsBox) {
  const KVOMathBox far({5, 5, 5}, {6, 6, 6});
  FilteringAgent* after = MakeFiltering();
  after->SetBBoxBBoxIntersectionOp(far);
  after->SetReferencePath(PathTo(point2).get());
  EXPECT_TRUE(Passes(after, PathTo(point2).get()));
  EXPECT_FALSE(Passes(after, PathTo(point1).get()));
  FilteringAgent* before = MakeFiltering();
  before->SetReferencePath(PathTo(point2).get());
  before->SetBBoxBBoxIntersectionOp(far);
  EXPECT_FALSE(Passes(before, PathTo(point2).get()));
  // No reference path, no reference box.
  after->SetReferencePath(nullptr);
  // The operation is still set but has no box left to compare with, so even the former reference
  // element is refused.
  EXPECT_FALSE(Passes(after, PathTo(point2).get()));
  // By default the reference is the active object's path without its document.
  FilteringAgent* unset = MakeFiltering();
  ASSERT_NE(nullptr, unset->GetReferencePath());
  EXPECT_EQ(1, unset->GetReferencePath()->GetSize());
  EXPECT_EQ(Obj(edited.Part()), unset->GetReferencePath()->GetLeafElement());
}

// The reference geometry is carried up through each product of the reference path to the common
// root, then down into the picked instance. For root, turned, shifted, the origin first moves to
// (10, 0, 0) and the quarter turn about z then takes it to (0, 10, 0), where Point.15 lies. With
// the two moves swapped it would end at (10, 0, 0), on Point.16, which the second case expects to
// be refused.
TEST_F(FilteringTest, TheReferenceIsMovedIntoThePickedInstanceThroughEveryLevelFromTheRoot) {
  PathThroughProduct(outside, 3);
  KVOSpecFeature* there = other.Point(otherSet, "Point.15", 0, 10, 0);
  KVOSpecFeature* elsewhere = other.Point(otherSet, "Point.16", 10, 0, 0);
  other.Part()->Update();
  const KVOMathTransformation turn = KVOMathTransformation::Rotation({0, 0, 1}, std::numbers::pi / 2);
  const KVOMathTransformation shift = KVOMathTransformation::Translation({10, 0, 0});
  KVOSpecFeature* root = Instance("Root", KVOMathTransformation());
  KVOSpecFeature* turned = Instance("Turned", turn);
  KVOSpecFeature* shifted = Instance("Shifted", shift);
  KVOSpecFeature* plain = Instance("Plain", KVOMathTransformation());
  KVOSpecFeature* part = Instance("Part", KVOMathTransformation());
  auto picked = [&](std::initializer_list<KVOSpecFeature*> products, KVOSpecFeature* point) {
    KVOClassHandle<KVOPathElement> inPart = PathTo(point);
    // Without its document the path goes straight from the products to the part, and so starts at
    // the root as the reference path does.
    inPart->RemoveElement(inPart->GetElement(1));  // its document
    return Below(products, inPart.get());
  };
  struct Case {
    const char* name;
    // The lists refer to arrays that live as long as the cases array initialized with them, so a
    // Case must not be kept beyond it.
    std::initializer_list<KVOSpecFeature*> reference;
    std::initializer_list<KVOSpecFeature*> instances;
    KVOSpecFeature* point;
    bool passes;
  };
  // The reference point is the origin of the reference frame: shifted, then turned, it is at (0, 10, 0).
  const Case cases[] = {
      {"two levels", {root, turned, shifted}, {root, plain, part}, there, true},
      {"two levels, not in the frame turned first",
       {root, turned, shifted},
       {root, plain, part},
       elsewhere,
       false},
      {"one level", {root, shifted}, {root, part}, elsewhere, true},
      {"the same instance", {root, shifted}, {root, shifted}, outside, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilteringAgent* agent = MakeFiltering();
    agent->SetReferencePath(Below(c.reference, nullptr).get());
    agent->SetPointDistanceOp({0, 0, 0}, 0.5);
    EXPECT_EQ(c.passes, Passes(agent, picked(c.instances, c.point).get()));
  }
  FilteringAgent* agent = MakeFiltering();
  agent->SetReferencePath(Below({root, shifted}, nullptr).get());
  ASSERT_EQ(S_OK, agent->Filtering()->ComputeRelativeTransformation(agent->GetReferencePath(),
                                                                    picked({root, shifted}, outside).get()));
  // Reference and pick share both products, so the shift of (10, 0, 0) cancels out and no movement
  // is left.
  EXPECT_TRUE(agent->Filtering()->GetRelativeTransformation().IsIdentity());
  // Paths that share nothing cannot be compared: a plane through the element refuses it all the same.
  agent->SetReferencePath(Below({turned}, nullptr).get());
  agent->SetPlaneIntersectionOp(PlaneAt(0));
  EXPECT_EQ(
      1, agent->Filtering()->ComputeRelativeTransformation(agent->GetReferencePath(), PathTo(point2).get()));
  // The first test lets Point.2 pass this very plane, so the refusal comes from the paths that
  // cannot be compared.
  EXPECT_FALSE(Passes(agent, PathTo(point2).get()));
}

TEST_F(FilteringTest, ADocumentOfACachedStreamIsActivatedOnceAndTriedAgainAfterAFailure) {
  const char stream[] = "stream";
  KVOBaseUnknown* document = static_cast<KVOIProviders*>(other.Document());
  ASSERT_EQ(S_OK, KVOIPVGVisuAccess_var(document)->SetPVGStream(stream, sizeof stream));
  KVOIPVGDocument* made = nullptr;
  ASSERT_EQ(S_OK, KVOPrdPVGDocument::Create(document, &made));
  KVOIPVGDocument_var shown;
  shown.Attach(made);
  KVOClassHandle<KVOPathElement> path = PathTo(outside);
  // The shown document goes on top, so the path starts with the same element as the reference path
  // below.
  path->AddFatherElement(shown.get());
  // Reading also clears the attribute, so each call tells only whether an activation took place
  // since the previous one.
  auto activated = [this] {
    const KVOSpecAttribute* a = edited.Part()->FindAttribute("ActivatedContext");
    const bool was = a && a->valued && !a->stringValue.empty();
    edited.Part()->SetStringAttr("ActivatedContext", "");
    return was;
  };
  // The passive mode is passed directly, without decoding the path first. The returned path is
  // dropped, because the effect looked for is on the edited part.
  auto pickPassive = [&path](FilteringAgent* agent) {
    KVOClassHandle<KVOPathElement> processed;
    processed.Attach(agent->ProcessPath(path.get(), KVOZukPartAgentImpl::PassiveContextMode));
  };
  // The reference frame is the one of the document shown from its stream, the element's.
  KVOClassHandle<KVOPathElement> reference(new KVOPathElement(shown.get()));
  FilteringAgent* agent = MakeFiltering();
  agent->SetReferencePath(reference.get());
  agent->SetPlaneIntersectionOp(PlaneAt(3));
  agent->SetLoadMode(KVOUnicodeString("NoSuchMode"));
  {
    KVOUnicodeString m;
    agent->Filtering()->GetLoadMode(m);
    std::cout << "MODE=" << m.str() << " " << activated() << "\n";
  }
  pickPassive(agent);
  EXPECT_FALSE(activated());
  // With the unknown mode the activation failed, and that failure must not count as done. The
  // valid mode then activates the document, and a third pick leaves it alone.
  agent->SetLoadMode(KVOUnicodeString("EditMode"));
  pickPassive(agent);
  EXPECT_TRUE(activated()) << "a failed activation is tried again";
  pickPassive(agent);
  EXPECT_FALSE(activated()) << "activated once";

  // Filtered out, it is not activated, unless the command's callback says the path is not filtered.
  FilteringAgent* refusing = MakeFiltering();
  refusing->SetReferencePath(reference.get());
  refusing->SetPlaneIntersectionOp(PlaneAt(5));
  pickPassive(refusing);
  EXPECT_FALSE(activated());
  callbacks->unfiltered = 1;
  refusing->SetFilterActivationCB(callbacks, static_cast<Agent::ActivationCB>(&FilteringCommand::Unfiltered));
  pickPassive(refusing);
  EXPECT_TRUE(activated());
  // The callback's answer counts in the pre-processing too: Point.2 is not in the plane at 5 and
  // passes all the same.
  EXPECT_TRUE(Passes(refusing, PathTo(point2).get()));
}

TEST_F(FilteringTest, EachEnvironmentSwitchTurnsOffItsOwnFilterOnly) {
  struct Case {
    const char* variable;
    bool passes, activated;
  };
  // The plane at 5 refuses both the pick and the activation. Turning off the import filter lets
  // only the pick through, and turning off the activation filter lets only the activation through.
  const Case cases[] = {{"KVOZukImportFilterDisable", true, false},
                        {"KVOZukActivationFilterDisable", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable);
    KVOClearEnvOverrides();
    KVOSetEnvOverride(c.variable, "1");
    // The environment values are cached, so the reset has to follow the override or the agent
    // could still read the value of the previous case.
    KVOResetEnvCache();
    edited.Part()->SetStringAttr("ActivatedContext", "");
    KVOClassHandle<KVOPathElement> passive = PathThroughProduct(outside, 0);
    KVOClassHandle<KVOPathElement> reference(new KVOPathElement(passive->GetElement(1)));
    FilteringAgent* agent = MakeFiltering();
    agent->SetPlaneIntersectionOp(PlaneAt(5));
    // Point.2 is tried before the reference path is set, so it is compared in the default frame of
    // the active object. The passive path is then compared in the frame of its own first element.
    EXPECT_EQ(c.passes, Passes(agent, PathTo(point2).get()));
    agent->SetReferencePath(reference.get());
    KVOClassHandle<KVOPathElement> processed;
    processed.Attach(agent->ProcessPath(passive.get(), KVOZukPartAgentImpl::PassiveContextMode));
    const KVOSpecAttribute* a = edited.Part()->FindAttribute("ActivatedContext");
    // The attribute was emptied at the start of the case, so a value here comes from this case's
    // activation.
    EXPECT_EQ(c.activated, a && a->valued && !a->stringValue.empty());
  }
}
