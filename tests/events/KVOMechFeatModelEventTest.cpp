// The model events of features: what they dispatch, what climbs to the part, and the search of the
// father for events.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>

#include "KVOCreateConstraint.h"
#include "KVODelete.h"
#include "KVODocument.h"
#include "KVOEventsTestModel.h"
#include "KVOExtIVisuChildren.h"
#include "KVOFeatureCatalog.h"
#include "KVOIModelEvents.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOMechFeatModelEvent.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOModify.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"
#include "KVOWoxModifyGeom.h"

using Lines = std::vector<std::string>;

class KVOMechFeatModelEventTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { KVOEventsTestModel::WarmUp(); }

 protected:
  KVOBaseUnknown* Unk(KVOSpecFeature* f) { return static_cast<KVOISpecObject*>(f); }
};

TEST_F(KVOMechFeatModelEventTest, ARefreshClimbsToThePartAndReachesTheObjectsListeners) {
  KVOEventsTestModel t;
  t.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
  KVOEventsLog local(Unk(t.point1));
  KVOIModelEvents_var events(Unk(t.point1));
  ASSERT_TRUE(events);
  KVOWoxModifyGeom geometry(t.point1);
  events->Dispatch(geometry);
  EXPECT_EQ((Lines{"KVOWoxModifyGeom Point.1"}), local.Lines());
  EXPECT_EQ((Lines{"KVOWoxModifyGeom Point.1"}), t.log->Lines());
}

// A listener of the part throws while the point's refresh climbs: the same notification, dispatched
// again, climbs again, and nothing of the first climb is left held.
TEST_F(KVOMechFeatModelEventTest, AFatherThatThrowsStopsOnlyThatClimb) {
  KVOEventsTestModel t;
  t.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
  bool fail = true;
  t.log->onDelivered = [&](const KVONotification&) {
    if (fail) throw std::runtime_error("a listener failed");
  };
  KVOIModelEvents_var events(Unk(t.point1));
  KVOModify modify(t.point1);
  EXPECT_THROW(events->Dispatch(modify), std::runtime_error);
  fail = false;
  events->Dispatch(modify);
  EXPECT_EQ((Lines{"KVOModify Point.1", "KVOModify Point.1"}), t.log->Lines());
}

TEST_F(KVOMechFeatModelEventTest, WithoutListenersItStillClimbs) {
  KVOEventsTestModel t;
  t.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
  KVOIModelEvents_var events(Unk(t.point2));
  KVOModify modify(t.point2);
  events->Dispatch(modify);
  EXPECT_EQ((Lines{"KVOModify Point.2"}), t.log->Lines());
}

TEST_F(KVOMechFeatModelEventTest, DuringAnUndoDeleteOnlyDeletionsAreDispatchedAndClimb) {
  KVOEventsTestModel t;
  t.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
  KVOEventsLog local(Unk(t.point1));
  KVOIModelEvents_var events(Unk(t.point1));
  auto* dispatcher = KVOImplAs<KVOMechFeatModelEvent>(events.get());
  ASSERT_NE(nullptr, dispatcher);
  dispatcher->SetUndoDelete(1);
  EXPECT_EQ(1, dispatcher->OnUndoDelete());
  KVOModify modify(t.point1);
  KVODelete deletion(t.point1);
  events->Dispatch(modify);
  events->Dispatch(deletion);
  EXPECT_EQ((Lines{"KVODelete Point.1"}), local.Lines());
  EXPECT_EQ((Lines{"KVODelete Point.1"}), t.log->Lines());
  dispatcher->SetUndoDelete(0);
  events->Dispatch(modify);
  EXPECT_EQ(2u, local.Lines().size());
}

TEST_F(KVOMechFeatModelEventTest, ConnectingAnObjectWithoutModelEventsChangesNothing) {
  KVOEventsTestModel t;
  KVOIModelEvents_var events(Unk(t.point1));
  KVOSpecFeature* sketch = t.builder->Sketch(t.body, "Sketch.1");
  KVOSpecFeature* constraint = t.builder->Add(sketch, "SketchConstraint", "Constraint.1");
  ASSERT_FALSE(KVOIModelEvents_var(Unk(constraint)));
  EXPECT_EQ(S_OK, events->ConnectTo(Unk(constraint)));
  EXPECT_EQ(S_OK, events->ConnectTo(nullptr));
  EXPECT_EQ(nullptr, KVOMechFeatModelEvent::GetFatherModelEvents(nullptr));
}

// A document whose first root has no model events, with no part to climb to: the search from an
// element ends at that root instead of starting again from it for ever.
TEST_F(KVOMechFeatModelEventTest, TheFatherSearchEndsAtAFirstRootWithoutModelEvents) {
  KVODocument* document = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOPart", &document));
  KVOSpecContainer* spec = document->GetSpecContainerImpl();
  KVOSpecFeature* root = spec->CreateFeature("Publication", "Root");
  KVOSpecFeature* point = spec->CreateFeature("GSMPoint", "Point");
  ASSERT_TRUE(root && point);
  spec->AddRoot(root);
  ASSERT_FALSE(KVOIModelEvents_var(Unk(root)));
  KVOIModelEvents_var events(Unk(point));
  ASSERT_TRUE(events);
  EXPECT_EQ(nullptr, KVOMechFeatModelEvent::GetFatherModelEvents(Unk(point)));
  KVOModify modify(point);
  EXPECT_EQ(S_OK, events->Dispatch(modify));
  events = NULL_var;
  document->Release();
}

// A constraint created on a geometry becomes a constraint refresh of the geometry's visualisation
// parent; on a geometry that does not show the constrained object it travels on unchanged.
TEST_F(KVOMechFeatModelEventTest, AConstraintCreatedOnGeometryRefreshesItsParent) {
  KVOEventsTestModel t;
  t.Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
  KVOSpecFeature* constraint = t.builder->Constraint(t.set, "Distance.1", t.point1, t.point2);
  t.Forget();  // the set told of its new child
  KVOIModelEvents_var events(Unk(t.point1));
  KVOCreateConstraint created(t.point1, Unk(constraint));
  events->Receive(created);
  EXPECT_EQ((Lines{"KVOAppendConstraint Geometrical Set.1"}), t.log->Lines());
  t.log->delivered.clear();
  KVOCreateConstraint elsewhere(t.point2, Unk(constraint));
  events->Receive(elsewhere);
  EXPECT_EQ((Lines{"KVOCreateConstraint Point.2"}), t.log->Lines());
}

namespace {
const char* const kShowsCurrentType = "KVOEventsTestShowsCurrent";
int g_listings = 0;

// What another library's feature may answer: its child that is the part's current feature is shown
// after its own rep, and in the view for simulation every child is; so a child's visualisation parent
// follows the current feature and the view.
class KVOTestShowsCurrentChildren : public KVOExtIVisuChildren {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(KVOListValKVOBaseUnknown_var** before,
                                                    KVOListValKVOBaseUnknown_var** after,
                                                    const KVOUnicodeString& view) override {
    if (!before || !after) return E_FAIL;
    ++g_listings;
    auto* f = dynamic_cast<KVOSpecFeature*>(ExtendedObject());
    KVOSpecFeature* current = KVOMfModel::GetCurrentFeature(KVOMfModel::FindPart(f));
    *before = new KVOListValKVOBaseUnknown_var;
    *after = new KVOListValKVOBaseUnknown_var;
    for (KVOSpecFeature* child : f->GetChildren())
      if (child == current || view == KVOUnicodeString(MfViewForSimulation))
        (*after)->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(child)));
    return S_OK;
  }
};
KVO_IMPLEMENT_EXTENSION(KVOTestShowsCurrentChildren, CodeExtension, KVOBaseUnknown,
                        "KVOEventsTestShowsCurrent")
KVO_BOA(KVOIVisuChildren, KVOTestShowsCurrentChildren)

void DeclareShowsCurrentType() {
  if (KVOFeatureCatalog::IsKnown(kShowsCurrentType)) return;
  const std::string file = KVOTestTempDir() + "/KVOEventsTest.feat";
  std::ofstream(file) << kShowsCurrentType << " : Pad\n";
  std::string error;
  if (!KVOFeatureCatalog::Load(file, error)) throw std::runtime_error(error);
}

// The model of the events tests, with what makes fathers and visualisation parents change: points
// under points (other geometry stays under its father), a solid shown by the feature it is the result
// of, and a feature that shows its current child beside itself. Sets and bodies have no model events
// of their own: what their children dispatch climbs past them.
struct KVOFatherModel : KVOEventsTestModel {
  KVOFatherModel() {
    DeclareShowsCurrentType();
    Events()->SetBufferingMode(KVOMechPartModelEvent::Immediate);
    underPoint = builder->Point(point1, "Point.Under", 0, 1, 0);
    pad1 = builder->Pad(body, "Pad.1", nullptr);
    pad2 = builder->Pad(body, "Pad.2", nullptr);
    solid = builder->Add(body, "Solid", "Solid.1");
    solid->SetFeatureAttr("ResultOf", pad1);
    ofSolid = builder->Point(solid, "Point.OfSolid", 0, 2, 0);
    holder = builder->Add(body, kShowsCurrentType, "Holder.1");
    held = builder->Point(holder, "Point.Held", 0, 3, 0);
    builder->SetCurrent(pad2);
  }
  KVOSpecFeature *underPoint, *pad1, *pad2, *solid, *ofSolid, *holder, *held;
};

// Who received what one object dispatched, in the order they received it.
struct Receivers {
  Receivers(const std::vector<KVOSpecFeature*>& watched) {
    for (KVOSpecFeature* f : watched) {
      logs.push_back(std::make_unique<KVOEventsLog>(static_cast<KVOISpecObject*>(f)));
      logs.back()->onDelivered = [this, f](const KVONotification&) { order.push_back(f->GetAlias().str()); };
    }
  }
  Lines Of(KVOSpecFeature* from) {
    order.clear();
    KVOIModelEvents_var events(static_cast<KVOISpecObject*>(from));
    KVOModify modify(from);
    if (events) events->Dispatch(modify);
    return order;
  }
  std::vector<std::unique_ptr<KVOEventsLog>> logs;
  Lines order;
};
}  // namespace

// The father found for an object's events is kept, but never past a change of what it was found from.
TEST_F(KVOMechFeatModelEventTest, TheNextDispatchAfterAChangeGoesToTheRightFather) {
  struct Case {
    const char* name;
    std::function<KVOSpecFeature*(KVOFatherModel&)> from;
    std::function<std::vector<KVOSpecFeature*>(KVOFatherModel&)> watched;
    std::function<void(KVOFatherModel&)> change;
    Lines before, after;
  };
  const Case cases[] = {
      {"its father changes",
       [](KVOFatherModel& m) { return m.underPoint; },
       [](KVOFatherModel& m) {
         return std::vector{m.point1, m.point2};
       },
       [](KVOFatherModel& m) {
         ASSERT_EQ(S_OK, m.point1->RemoveChild(m.underPoint));
         ASSERT_EQ(S_OK, m.point2->AddChild(m.underPoint, 0));
       },
       {"Point.1"},
       {"Point.2"}},
      {"its visualisation parent changes",
       [](KVOFatherModel& m) { return m.ofSolid; },
       [](KVOFatherModel& m) {
         return std::vector{m.pad1, m.pad2, m.solid};
       },
       [](KVOFatherModel& m) { ASSERT_EQ(S_OK, m.solid->SetFeatureAttr("ResultOf", m.pad2)); },
       {"Pad.1"},
       {"Pad.2"}},
      {"the current feature changes",
       [](KVOFatherModel& m) { return m.held; },
       [](KVOFatherModel& m) {
         return std::vector{m.holder, m.part};
       },
       [](KVOFatherModel& m) { ASSERT_EQ(S_OK, KVOMfModel::SetCurrentFeature(m.part, m.held)); },
       {"Holder.1", "Part1"},
       {"Part1"}},
      {"the view the part shows changes",
       [](KVOFatherModel& m) { return m.held; },
       [](KVOFatherModel& m) {
         return std::vector{m.holder, m.part};
       },
       [](KVOFatherModel& m) {
         KVOIWoxPartMultiViewer_var(static_cast<KVOISpecObject*>(m.part))->SetView(MfViewForSimulation, 0);
       },
       {"Holder.1", "Part1"},
       {"Part1"}},
      {"its father is deleted",
       [](KVOFatherModel& m) { return m.underPoint; },
       [](KVOFatherModel& m) {
         return std::vector{m.point1, m.part};
       },
       [](KVOFatherModel& m) { m.point1->remove(0); },
       {"Point.1", "Part1"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOFatherModel m;
    KVOSpecFeature* from = c.from(m);
    KVOClassHandle<KVOSpecFeature> keep(from);  // a deleted father takes its children out of the model
    Receivers receivers(c.watched(m));
    for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(c.before, receivers.Of(from));
    c.change(m);
    for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(c.after, receivers.Of(from));
  }
}

// Nothing changed: the second dispatch climbs without searching the father again.
TEST_F(KVOMechFeatModelEventTest, TheFatherIsSearchedOnceWhileNothingChanges) {
  KVOFatherModel m;
  Receivers receivers({m.holder});
  g_listings = 0;
  EXPECT_EQ(Lines{"Holder.1"}, receivers.Of(m.held));
  const int searched = g_listings;
  EXPECT_GT(searched, 0);
  EXPECT_EQ(Lines{"Holder.1"}, receivers.Of(m.held));
  EXPECT_EQ(searched, g_listings);
}
