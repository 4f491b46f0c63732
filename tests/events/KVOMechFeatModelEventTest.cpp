// The model events of features: what they dispatch, what climbs to the part, and the search of the
// father for events.
#include <gtest/gtest.h>

#include <stdexcept>

#include "KVOCreateConstraint.h"
#include "KVODelete.h"
#include "KVODocument.h"
#include "KVOEventsTestModel.h"
#include "KVOIModelEvents.h"
#include "KVOMechFeatModelEvent.h"
#include "KVOModify.h"
#include "KVOSpecContainer.h"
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
  ASSERT_FALSE(KVOIModelEvents_var(Unk(sketch)));
  EXPECT_EQ(S_OK, events->ConnectTo(Unk(sketch)));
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
