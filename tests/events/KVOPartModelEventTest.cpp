// The part's model events: what waits, what merges, what goes at once, and what the idle delivers in
// which order.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "KVOAppendConstraint.h"
#include "KVODelete.h"
#include "KVOEventsTestModel.h"
#include "KVOGofSetServices.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOMfVisuModes.h"
#include "KVOModifyVisProperties.h"
#include "KVOWoxAppend.h"
#include "KVOWoxDisplayParameter.h"
#include "KVOWoxModify.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxModifyChildren.h"
#include "KVOWoxModifyGeom.h"
#include "KVOWoxModifyInLinearBody.h"
#include "KVOWoxModifyNow.h"
#include "KVOWoxModifySolid.h"
#include "KVOWoxModifyTemporaryColor.h"
#include "KVOWoxRemove.h"

using Lines = std::vector<std::string>;

namespace {
// Sets the visualisation events mode for the life of a scope. The destructor puts back 0 rather
// than the mode found on entry, so two of these must not be nested: the inner one's end would also
// end the outer one's mode.
struct EventsMode {
  explicit EventsMode(int mode) { KVOMfVisuModes::SetVisuEventsMode(mode); }
  ~EventsMode() { KVOMfVisuModes::SetVisuEventsMode(0); }
};

// Builds an attribute change with an empty path and default values, since these tests look at the
// object and the property type. It is returned by value: a caller that needs a heap object, as the
// merge cases do, clones it.
KVOModifyVisProperties VisChange(KVOBaseUnknown* object, int type) {
  KVOPathElement path;
  return KVOModifyVisProperties(object, path, 0, KVOVisPropertyType(type), KVOVisPropertiesValues());
}
}  // namespace

class KVOPartModelEventTest : public ::testing::Test {
 public:
  // The first delivery makes the visualisation's process-wide services.
  static void SetUpTestSuite() { KVOEventsTestModel::WarmUp(); }

 protected:
  // Each test gets a fresh model. Tests that loop over cases mostly build their own inside the
  // loop, so that nothing pending or logged passes from one case to the next.
  KVOEventsTestModel m;
  void Idle() { m.application.RunIdle(); }
  // What was delivered since the log was last cleared, as "Type Object" lines. The transaction
  // brackets are left out here; Lines(true) gives them too.
  Lines Delivered() const { return m.log->Lines(); }
};

// The kind tells the part how an object is shown: 1 for a body, 2 for 3D geometry, 0 for neither.
// The sort and the transactions at idle treat bodies and geometry differently, so the later tests
// rest on these values.
TEST_F(KVOPartModelEventTest, TheModelIsShownByTheEnvelopesItNeeds) {
  EXPECT_EQ(1, KVOMechPartModelEvent::GetVisuKind(m.body));
  EXPECT_EQ(2, KVOMechPartModelEvent::GetVisuKind(m.point1));
  // The part's envelope is neither a body's nor a geometry's.
  EXPECT_EQ(0, KVOMechPartModelEvent::GetVisuKind(m.part));
  ASSERT_NE(nullptr, m.Events());
  EXPECT_EQ(KVOMechPartModelEvent::Buffered, m.Events()->GetBufferingMode());
}

TEST_F(KVOPartModelEventTest, EqualModifiesBeforeIdleGiveOneDeliveryInThePlaceOfTheLater) {
  KVOModify first(m.point1, IID_KVOBaseUnknown, 1);
  KVOModify other(m.point2, IID_KVOBaseUnknown, 1);
  KVOModify again(m.point1, IID_KVOBaseUnknown, 1);
  m.Dispatch(first);
  m.Dispatch(other);
  // Equal to the first one, so the pending list goes from Point.1, Point.2 to Point.2, Point.1:
  // the older entry is taken out and the new one goes to the end, rather than taking over the old
  // place.
  m.Dispatch(again);
  EXPECT_TRUE(Delivered().empty());
  EXPECT_EQ(2, m.Events()->GetPendingList().Count());
  Idle();
  EXPECT_EQ((Lines{"KVOModify Point.2", "KVOModify Point.1"}), Delivered());
  EXPECT_EQ(0, m.Events()->GetPendingList().Count());
}

// Which of two notifications, sent in this order before an idle, stay pending.
struct MergeCase {
  const char* name;
  // Functions rather than ready notifications, because each case runs on its own model: the
  // objects must come from the model that receives the dispatch.
  std::function<KVOModelEntityNotification*(KVOEventsTestModel&)> first, second;
  // The number expected in the pending list after both arrivals. The values -1 and -2 are markers,
  // not counts: the loop replaces them, with their two notifications, before anything is sent.
  int pending;
};

TEST_F(KVOPartModelEventTest, MergeRules) {
  // The merge of colour and opacity changes depends on this answer, so the test first makes sure
  // that the body and the point fall on opposite sides of it.
  ASSERT_EQ(S_OK, KVOGofSetServices::IsASolidSet(m.body));
  ASSERT_NE(S_OK, KVOGofSetServices::IsASolidSet(m.point1));
  // Takes the object when the function is made, not when it is called. The table is filled before
  // a case's model exists, so its entries hold a null object until the loop puts in the real one.
  auto vis = [](KVOBaseUnknown* o, int type) {
    return [o, type](KVOEventsTestModel&) { return VisChange(o, type).Clone(); };
  };
  // The returned function captures by value because it outlives this call's parameters. The body
  // is read from the model given at the call, but the element and input are fixed here, which is
  // why cases that need points are filled in by the loop.
  auto linear = [](int mode, KVOBaseUnknown* element, KVOBaseUnknown* input) {
    return [=](KVOEventsTestModel& t) -> KVOModelEntityNotification* {
      return new KVOWoxModifyInLinearBody(t.body, element, KVOZukModifyMode(mode), input, nullptr);
    };
  };
  // Where a pair merges although its two notifications differ, the difference is chosen to show
  // which one survived: the modifies have mode 1 then 0, the solid refreshes children type 2 then
  // 0.
  const MergeCase cases[] = {
      {"modify same object and iid", [](auto& t) { return new KVOModify(t.point1, IID_KVOBaseUnknown, 1); },
       [](auto& t) { return new KVOModify(t.point1, IID_KVOBaseUnknown, 0); }, 1},
      {"modify other iid", [](auto& t) { return new KVOModify(t.point1, IID_KVOBaseUnknown, 1); },
       [](auto& t) { return new KVOModify(t.point1, IID_KVOIModelEvents, 1); }, 2},
      {"modify other object", [](auto& t) { return new KVOModify(t.point1); },
       [](auto& t) { return new KVOModify(t.point2); }, 2},
      {"family same class", [](auto& t) { return new KVOWoxModifyGeom(t.point1); },
       [](auto& t) { return new KVOWoxModifyGeom(t.point1); }, 1},
      {"family other class", [](auto& t) { return new KVOWoxModifyGeom(t.point1); },
       [](auto& t) { return new KVOWoxModifySolid(t.point1, KVOWoxChildrenType1); }, 2},
      {"exact modify against family", [](auto& t) { return new KVOModify(t.point1); },
       [](auto& t) { return new KVOWoxModify(t.point1); }, 2},
      // The family ignores the children type: the later one replaces a wider refresh.
      {"children type ignored", [](auto& t) { return new KVOWoxModifySolid(t.body, KVOWoxChildrenType2); },
       [](auto& t) { return new KVOWoxModifySolid(t.body, KVOWoxChildrenType0); }, 1},
      {"temporary colours", [](auto& t) { return new KVOWoxModifyTemporaryColor(t.point1); },
       [](auto& t) { return new KVOWoxModifyTemporaryColor(t.point1); }, 1},
      {"colour then opacity on a solid set", vis(nullptr, 0), vis(nullptr, 1), 1},
      {"colours on a feature that is no solid set", vis(nullptr, -1), vis(nullptr, -1), 2},
      {"line type on a solid set", vis(nullptr, 3), vis(nullptr, 3), 2},
      {"linear body all fields equal", linear(3, nullptr, nullptr), linear(3, nullptr, nullptr), 1},
      {"linear body other mode", linear(3, nullptr, nullptr), linear(4, nullptr, nullptr), 2},
      {"linear body other element", linear(3, nullptr, nullptr), linear(3, nullptr, nullptr), -1},
      {"linear body other input", linear(3, nullptr, nullptr), linear(3, nullptr, nullptr), -2},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    KVOEventsTestModel t;
    // A copy, so that the functions and the expected count can be replaced while the table stays
    // constant.
    MergeCase use = c;
    // Cases that need the model's own objects are spelled here.
    if (std::string(c.name) == "colour then opacity on a solid set") {
      use.first = vis(t.body, 0);
      use.second = vis(t.body, 1);
    } else if (std::string(c.name) == "colours on a feature that is no solid set") {
      use.first = vis(t.point1, 0);
      use.second = vis(t.point1, 0);
    } else if (std::string(c.name) == "line type on a solid set") {
      use.first = vis(t.body, 3);
      use.second = vis(t.body, 3);
    } else if (c.pending == -1) {
      // Same body and mode, but Point.1 against Point.2 as the element: one differing field is
      // enough to keep both, so 2 stay pending.
      use.first = linear(3, t.point1, nullptr);
      use.second = linear(3, t.point2, nullptr);
      use.pending = 2;
    } else if (c.pending == -2) {
      // The element is null in both, and the first input alone differs. Again both stay.
      use.first = linear(3, nullptr, t.point1);
      use.second = linear(3, nullptr, t.point2);
      use.pending = 2;
    }
    KVOModelEntityNotification* first = use.first(t);
    KVOModelEntityNotification* second = use.second(t);
    // The test takes its own reference before the dispatch, so that the notification outlives
    // whatever the part takes and releases. The releases at the end of the loop body give these
    // references back.
    first->AddRef();
    second->AddRef();
    t.Dispatch(*first);
    t.Dispatch(*second);
    EXPECT_EQ(use.pending, t.Events()->GetPendingList().Count());
    // The survivor of a merge is the later one.
    if (use.pending == 1) {
      // Positions in the list start at 1 and run to Size(), and a position may hold null, so the
      // search takes the first that does not. As Count() is 1 here, that is the survivor.
      KVONotification* kept = nullptr;
      for (int i = 1; i <= t.Events()->GetPendingList().Size() && !kept; ++i)
        kept = t.Events()->GetPendingList().GetNotification(i);
      ASSERT_NE(nullptr, kept);
      if (auto* solid = dynamic_cast<KVOWoxModifySolid*>(kept)) {
        EXPECT_EQ(KVOWoxChildrenType0, solid->GetChildrenType());
      }
      // The cast also accepts classes derived from KVOModify, whose mode says nothing about this
      // case, so the class name is compared as well. Mode 0 is that of the second notification
      // sent.
      if (auto* modify = dynamic_cast<KVOModify*>(kept); modify && std::string(kept->IsA()) == "KVOModify") {
        EXPECT_EQ(0, modify->GetMode());
      }
    }
    first->Release();
    second->Release();
  }
}

TEST_F(KVOPartModelEventTest, ImmediateClassesGoAtOnceWhileBuffering) {
  struct Case {
    const char* type;
    std::function<KVOModelEntityNotification*()> make;
  };
  // These lambdas use the fixture's model, unlike the merge cases, because nothing is expected to
  // stay behind between the cases.
  const Case cases[] = {
      {"KVOWoxAppend", [&] { return new KVOWoxAppend(m.set, m.point1); }},
      {"KVOWoxRemove", [&] { return new KVOWoxRemove(m.set, m.point1); }},
      {"KVOWoxDisplayParameter", [&] { return new KVOWoxDisplayParameter(m.point1, m.point2, 1); }},
      {"KVOWoxModifyNow", [&] { return new KVOWoxModifyNow(m.point1); }},
      {"KVOAppendConstraint", [&] { return new KVOAppendConstraint(m.body, m.point1, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The model is shared by all cases, so the log is emptied to make the size and the first entry
    // checked below belong to this one.
    m.log->delivered.clear();
    KVOModelEntityNotification* n = c.make();
    n->AddRef();
    m.Dispatch(*n);
    n->Release();
    // No idle has run, so a delivery found here was made inside Dispatch, although the model is in
    // its default buffered mode.
    ASSERT_EQ(1u, m.log->delivered.size());
    EXPECT_EQ(c.type, m.log->delivered[0].type);
    EXPECT_EQ(0, m.Events()->GetPendingList().Count());
  }
}

TEST_F(KVOPartModelEventTest, ADeletePurgesBothListsAndGoesAtOnceInEveryMode) {
  for (int mode : {1, 2, 3}) {
    SCOPED_TRACE(mode);
    KVOEventsTestModel t;
    KVOModify modify(t.point1);
    KVOWoxModifyGeom other(t.point2);
    t.Dispatch(modify);
    t.Dispatch(other);
    {
      // An attribute refresh waits in the attribute list while an update runs and goes at once
      // otherwise, so this scope is what gives the deletion something to purge there.
      KVOUpdateRunning update;
      KVOWoxModifyAttribute attribute(t.point1, KVOWoxChildrenType0);
      t.Dispatch(attribute);
    }
    ASSERT_EQ(2, t.Events()->GetPendingList().Count());
    ASSERT_EQ(1, t.Events()->GetAttributeList().Count());
    // Set after the lists are filled, since a mode such as 3 would not keep the refreshes. The
    // check after the deletion finds nothing else in the log, which shows that changing the mode
    // sends nothing that was waiting.
    t.Events()->SetBufferingMode(mode);
    KVODelete deletion(t.point1);
    t.Dispatch(deletion);
    EXPECT_EQ((Lines{"KVODelete Point.1"}), t.log->Lines());
    // Two were pending and the one of Point.1 went with its object. The refresh of Point.2 stays,
    // so the purge goes by object and does not empty the list.
    EXPECT_EQ(1, t.Events()->GetPendingList().Count());
    EXPECT_EQ(0, t.Events()->GetAttributeList().Count());
  }
}

// What each buffering mode does with a refresh and a deletion, at once and at idle.
TEST_F(KVOPartModelEventTest, BufferingModes) {
  struct Case {
    int mode;
    // The three lists are successive stages of one run, and the log is cleared between them. In
    // mode 2, for example, the deletion goes at once, the idle gives nothing, and the forced flush
    // after it gives the refresh; in mode 3 the refresh appears at no stage.
    Lines atOnce, atIdle, atForcedFlush;
  };
  const Case cases[] = {
      {0, {"KVOModify Point.1", "KVODelete Point.2"}, {}, {}},
      {1, {"KVODelete Point.2"}, {"KVOModify Point.1"}, {}},
      {2, {"KVODelete Point.2"}, {}, {"KVOModify Point.1"}},
      {3, {"KVODelete Point.2"}, {}, {}},
      // Any other value buffers as 1.
      {7, {"KVODelete Point.2"}, {"KVOModify Point.1"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    KVOEventsTestModel t;
    KVOIWoxPartModelEventManagement_var management(t.part);
    ASSERT_TRUE(management);
    management->SetBufferingMode(c.mode);
    KVOModify modify(t.point1);
    KVODelete deletion(t.point2);
    t.Dispatch(modify);
    t.Dispatch(deletion);
    EXPECT_EQ(c.atOnce, t.log->Lines());
    t.log->delivered.clear();
    // Runs before the forced flush, so in mode 1 the flush finds nothing left, while in mode 2 it
    // finds the refresh that the idle passed over.
    KVOApplication::MainApplication()->RunIdle();
    EXPECT_EQ(c.atIdle, t.log->Lines());
    t.log->delivered.clear();
    management->FlushPendingEvents();
    EXPECT_EQ(c.atForcedFlush, t.log->Lines());
    // The mode is read back as it was set: 7 behaves as 1 but is stored as 7. Neither the idle nor
    // the forced flush changes it.
    EXPECT_EQ(c.mode, t.Events()->GetBufferingMode());
  }
}

TEST_F(KVOPartModelEventTest, TheEventsModeBitsLetOnlyDeletionsThrough) {
  // The bits 2 and 4, alone and together. Either one is enough to stop refreshes.
  for (int mode : {2, 4, 6}) {
    SCOPED_TRACE(mode);
    KVOEventsTestModel t;
    // Declared after the model and so destroyed before it: the mode is back to 0 by the time the
    // model closes.
    EventsMode events(mode);
    KVOModify modify(t.point1);
    // An append goes at once even while the part buffers, so its absence from the log shows that
    // these bits act on the immediate classes too.
    KVOWoxAppend append(t.set, t.point1);
    KVODelete deletion(t.point2);
    t.Dispatch(modify);
    t.Dispatch(append);
    t.Dispatch(deletion);
    // Without this idle the missing refresh could merely be waiting. After it, the log shows that
    // the refresh was not kept for later.
    KVOApplication::MainApplication()->RunIdle();
    EXPECT_EQ((Lines{"KVODelete Point.2"}), t.log->Lines());
  }
  KVOEventsTestModel t;
  // Mode 1 has neither of the two bits, so the refresh is buffered and delivered as usual.
  EventsMode events(1);
  KVOModify modify(t.point1);
  t.Dispatch(modify);
  KVOApplication::MainApplication()->RunIdle();
  EXPECT_EQ((Lines{"KVOModify Point.1"}), t.log->Lines());
}

TEST_F(KVOPartModelEventTest, AtIdleAWholeRefreshDropsTheSmallerRefreshesOfItsObjectInEitherOrder) {
  KVOModifyVisProperties before = VisChange(m.point1, 2);
  KVOModify modify(m.point1);
  KVOWoxModifyAttribute after(m.point1, KVOWoxChildrenType0);
  m.Dispatch(before);
  m.Dispatch(modify);
  {
    KVOUpdateRunning update;  // the attribute refresh waits in its own list
    m.Dispatch(after);
  }
  // Point.2 has no whole refresh, so its smaller one must survive. Together with the result for
  // Point.1 this shows that the drop goes by object.
  KVOWoxModifyTemporaryColor color(m.point2);
  m.Dispatch(color);
  Idle();
  EXPECT_EQ((Lines{"KVOModify Point.1", "KVOWoxModifyTemporaryColor Point.2"}), Delivered());
}

// Sent as PartBody, Point.1, Body.2, Point.2. The refreshes of the points keep their order of
// arrival and go first; those of the bodies follow, the last sent first.
TEST_F(KVOPartModelEventTest, AtIdleWholeRefreshesOfBodiesComeLastInReverseOrder) {
  KVOWoxModifySolid first(m.body, KVOWoxChildrenType1);
  KVOModify point(m.point1);
  KVOWoxModifySolid second(m.body2, KVOWoxChildrenType1);
  KVOWoxModifyGeom geometry(m.point2);
  m.Dispatch(first);
  m.Dispatch(point);
  m.Dispatch(second);
  m.Dispatch(geometry);
  Idle();
  EXPECT_EQ((Lines{"KVOModify Point.1", "KVOWoxModifyGeom Point.2", "KVOWoxModifySolid Body.2",
                   "KVOWoxModifySolid PartBody"}),
            Delivered());
}

TEST_F(KVOPartModelEventTest, AtIdleRepeatedOnceOnlyRefreshesAreDroppedButTheNewest) {
  // Inside a linear body, modes other than 0 and 1 refresh the body once per idle.
  KVOWoxModifyInLinearBody older(m.body, m.point1, KVOZukChildAppended, nullptr, nullptr);
  KVOWoxModifyInLinearBody newer(m.body, m.point2, KVOZukChildRemoved, nullptr, nullptr);
  m.Dispatch(older);
  m.Dispatch(newer);
  // They differ in element and mode, so the merge at arrival keeps both. It is the sort at idle
  // that brings them down to one.
  EXPECT_EQ(2, m.Events()->GetPendingList().Count());
  Idle();
  ASSERT_EQ((Lines{"KVOWoxModifyInLinearBody PartBody"}), Delivered());
  // While an object is managed in a shape body, they count as small refreshes and both go.
  m.log->delivered.clear();
  m.Events()->SetManagedObjectInShapeBody(m.point3, KVOWoxStartManaging);
  m.Dispatch(older);
  m.Dispatch(newer);
  Idle();
  EXPECT_EQ(2u, Delivered().size());
  // Ends the managed state opened above, so that the start and the stop stay paired on this model.
  m.Events()->SetManagedObjectInShapeBody(nullptr, KVOWoxStopManaging);
}

// The attribute change of PartBody is not delivered by itself: its solids refresh goes out with
// children type 0 in place of the 1 it was sent with. Body.2 had no attribute change and keeps its
// 1.
TEST_F(KVOPartModelEventTest, ABodyWhoseAttributesChangedGetsItsSolidsRefreshWithChildrenType0) {
  KVOModifyVisProperties attribute = VisChange(m.body, 2);
  KVOWoxModifySolid solids(m.body, KVOWoxChildrenType1);
  KVOWoxModifySolid other(m.body2, KVOWoxChildrenType1);
  m.Dispatch(attribute);
  m.Dispatch(solids);
  m.Dispatch(other);
  Idle();
  ASSERT_EQ((Lines{"KVOWoxModifySolid Body.2", "KVOWoxModifySolid PartBody"}), Delivered());
  std::vector<int> childrenTypes;
  for (const auto& d : m.log->delivered)
    if (d.type == "KVOWoxModifySolid") childrenTypes.push_back(d.childrenType);
  // In delivery order, which is the reverse of arrival for bodies: the 1 belongs to Body.2 and the
  // 0 to PartBody.
  EXPECT_EQ((std::vector<int>{1, 0}), childrenTypes);
}

TEST_F(KVOPartModelEventTest, RefreshesOfBodiesAndGeometryAreDeliveredInTransactionsButVisProperties) {
  // A shape feature is 3D geometry: its refreshes are delivered in transactions too.
  KVOSpecFeature* pad = m.builder->Pad(m.body, "Pad.1", nullptr);
  KVOModify point(m.point1);
  KVOModifyVisProperties vis = VisChange(m.point2, 2);
  KVOWoxModifySolid body(m.body, KVOWoxChildrenType1);
  KVOWoxModifyTemporaryColor color(m.point3);
  KVOWoxModifyGeom shape(pad);
  m.Dispatch(point);
  m.Dispatch(vis);
  m.Dispatch(body);
  m.Dispatch(color);
  m.Dispatch(shape);
  Idle();
  // The temporary colour goes without brackets, like the visualisation properties. The body was
  // sent third but comes last, because whole refreshes of bodies are sorted behind the others.
  EXPECT_EQ(
      (Lines{"KVOBeginTransactionOn Point.1", "KVOModify Point.1", "KVOEndTransactionOn Point.1",
             "KVOModifyVisProperties Point.2", "KVOWoxModifyTemporaryColor Point.3",
             "KVOBeginTransactionOn Pad.1", "KVOWoxModifyGeom Pad.1", "KVOEndTransactionOn Pad.1",
             "KVOBeginTransactionOn PartBody", "KVOWoxModifySolid PartBody", "KVOEndTransactionOn PartBody"}),
      m.log->Lines(true));
}

TEST_F(KVOPartModelEventTest, ARefreshOfAnObjectWithoutRepIsReleasedUnsent) {
  // A parameter has no visualisation: nothing shows it.
  KVOSpecFeature* length = m.builder->Parameter("Length1", 5.0);
  // Creating the parameter may itself send notifications. They are delivered and forgotten first,
  // so that the log and the lists hold what this test sends.
  m.application.RunIdle();
  m.Forget();
  KVOModify parameter(length);
  KVOModify point(m.point1);
  m.Dispatch(parameter);
  m.Dispatch(point);
  Idle();
  EXPECT_EQ((Lines{"KVOModify Point.1"}), Delivered());
  EXPECT_EQ(0, m.Events()->GetPendingList().Count());
}

// Delivering a refresh deletes its object: the deletion purges the object's other refreshes, and the
// refresh after the one being delivered must still be delivered (and released).
TEST_F(KVOPartModelEventTest, ADeleteCausedByADeliveryLosesNoOtherRefresh) {
  KVOModify first(m.point1, IID_KVOBaseUnknown, 1);
  KVOModify next(m.point2, IID_KVOBaseUnknown, 1);
  // A second refresh of Point.1 under another interface, so it does not merge with the first. It
  // sits behind Point.2, where the deletion has to take it out while the list is being delivered.
  KVOModify later(m.point1, IID_KVOIModelEvents, 1);
  KVOModify last(m.point3, IID_KVOBaseUnknown, 1);
  m.Dispatch(first);
  m.Dispatch(next);
  m.Dispatch(later);
  m.Dispatch(last);
  bool deleted = false;
  m.log->onDelivered = [&](const KVONotification& n) {
    auto* modify = dynamic_cast<const KVOModify*>(&n);
    // The hook sees other deliveries too, the deletion among them, so it waits for a modify of
    // Point.1. The notification gives the object's base implementation, hence the comparison with
    // GetImpl(0) and not with the feature pointer.
    if (deleted || !modify || modify->GetObject() != m.point1->GetImpl(0)) return;
    // Set before the dispatch, because the deletion goes at once and enters this hook again.
    deleted = true;
    KVODelete deletion(m.point1);
    m.Dispatch(deletion);
  };
  Idle();
  // The second refresh of Point.1 is missing, purged by the deletion. Point.2 and Point.3 come
  // once each and in order, so removing an entry did not shift the delivery past its neighbour.
  EXPECT_EQ((Lines{"KVOModify Point.1", "KVODelete Point.1", "KVOModify Point.2", "KVOModify Point.3"}),
            Delivered());
  EXPECT_EQ(0, m.Events()->GetPendingList().Count());
}

TEST_F(KVOPartModelEventTest, AttributeRefreshesWaitForTheEndOfTheUpdate) {
  {
    KVOUpdateRunning update;
    KVOWoxModifyAttribute attribute(m.point1, KVOWoxChildrenType2);
    KVOWoxModifyTemporaryColor color(m.point2);
    m.Dispatch(attribute);
    m.Dispatch(color);
    EXPECT_EQ(1, m.Events()->GetAttributeList().Count());
    EXPECT_EQ(1, m.Events()->GetPendingList().Count());
    // An idle inside the update empties the pending list and leaves the attribute list alone. The
    // attribute refresh goes at the first idle after the scope has closed.
    Idle();
    EXPECT_EQ((Lines{"KVOWoxModifyTemporaryColor Point.2"}), Delivered());
  }
  m.log->delivered.clear();
  Idle();
  EXPECT_EQ((Lines{"KVOWoxModifyAttribute Point.1"}), Delivered());
  // Outside an update it goes at once.
  m.log->delivered.clear();
  KVOWoxModifyAttribute attribute(m.point1, KVOWoxChildrenType2);
  m.Dispatch(attribute);
  EXPECT_EQ((Lines{"KVOWoxModifyAttribute Point.1"}), Delivered());
}

TEST_F(KVOPartModelEventTest, AForcedFlushDuringADeliveryIsRefused) {
  KVOModify first(m.point1);
  KVOModify second(m.point2);
  m.Dispatch(first);
  m.Dispatch(second);
  KVOIWoxPartModelEventManagement_var management(m.part);
  int flushes = 0;
  m.log->onDelivered = [&](const KVONotification&) {
    // Tried once, at the first delivery, while Point.2 is still waiting. If the flush were carried
    // out there, the list would be delivered again from inside its own delivery.
    if (flushes++ == 0) management->FlushPendingEvents();
  };
  Idle();
  EXPECT_EQ((Lines{"KVOModify Point.1", "KVOModify Point.2"}), Delivered());
}

TEST_F(KVOPartModelEventTest, NoIdleReachesThePartOnceItIsGone) {
  KVOModify modify(m.point1);
  m.Dispatch(modify);
  const int before = m.application.GetSubscriptionCount();
  m.log.reset();
  m.builder.reset();
  // The count was taken before the log and the builder went, with a refresh still pending. Exactly
  // one subscription must go with them; one left behind would have the next idle call a part that
  // no longer exists.
  EXPECT_EQ(before - 1, m.application.GetSubscriptionCount());
  EXPECT_EQ(0, m.application.RunIdle());
}

TEST_F(KVOPartModelEventTest, ShowTransactionModeIsAppliedAtTheNextIdle) {
  KVOIWoxModifyShowTransaction_var show(m.part);
  ASSERT_TRUE(show);
  show->SetModifyShowMode(MWoxModifyShowPending);
  EXPECT_EQ(MWoxModifyShowPending, show->GetModifyShowMode());
  // The test sends no refresh, so the idle itself turns the pending mode into the applied one.
  Idle();
  EXPECT_EQ(MWoxModifyShowApplied, show->GetModifyShowMode());
}

// ---- the merge against the walk it stands for ----

namespace {
// Compares the class name, where a cast would also accept derived classes. The rule for KVOModify
// holds for that very class, so a refresh of the KVOWoxModify family must not match it.
bool Exactly(const KVONotification* n, const char* type) {
  return std::string(n->IsA()) == type;
}

// The walk of the whole pending list for each arrival, as the rules state it.
struct ReferenceMerge {
  // In order of arrival, oldest first. The vector owns one reference on each entry, given back
  // when a later arrival replaces it or when the struct goes.
  std::vector<KVOModelEntityNotification*> pending;
  ~ReferenceMerge() {
    for (auto* n : pending) n->Release();
  }
  // Whether the arrival n replaces the pending e. The tests run from the most particular rule to
  // the family's, and a pending visualisation property change is decided by its own rule, with no
  // fall through to the others.
  static bool Same(const KVOModelEntityNotification* e, const KVOModelEntityNotification* n) {
    if (auto* ev = dynamic_cast<const KVOModifyVisProperties*>(e)) {
      auto* nv = dynamic_cast<const KVOModifyVisProperties*>(n);
      auto colourOrOpacity = [](const KVOModifyVisProperties* v) {
        return v->GetPropertyType() == KVOVisPropertyType(0) || v->GetPropertyType() == KVOVisPropertyType(1);
      };
      // The two property types need not be equal: a colour (0) followed by an opacity (1) on the
      // same solid set merges. With a type 3 on either side, or on an object that is no solid set,
      // both stay.
      return nv && ev->GetObject() == nv->GetObject() &&
             KVOGofSetServices::IsASolidSet(ev->GetObject()) == S_OK && colourOrOpacity(ev) &&
             colourOrOpacity(nv);
    }
    if (Exactly(e, "KVOWoxModifyInLinearBody") && Exactly(n, "KVOWoxModifyInLinearBody")) {
      auto* a = static_cast<const KVOWoxModifyInLinearBody*>(e);
      auto* b = static_cast<const KVOWoxModifyInLinearBody*>(n);
      return a->GetObject() == b->GetObject() && a->GetElement().get() == b->GetElement().get() &&
             a->GetModifyMode() == b->GetModifyMode() &&
             a->GetFirstInput().get() == b->GetFirstInput().get() &&
             a->GetSecondInput().get() == b->GetSecondInput().get();
    }
    // Object and interface decide, and the mode is left out. A modify with mode 1 followed by one
    // with mode 0 therefore leaves the one with mode 0.
    if (Exactly(e, "KVOModify") && Exactly(n, "KVOModify"))
      return e->GetObject() == n->GetObject() && static_cast<const KVOModify*>(e)->GetInterfaceIID() ==
                                                     static_cast<const KVOModify*>(n)->GetInterfaceIID();
    auto* we = dynamic_cast<const KVOWoxModify*>(e);
    auto* wn = dynamic_cast<const KVOWoxModify*>(n);
    return we && wn && (*we == *wn);
  }
  void Arrive(const KVOModelEntityNotification& n) {
    // Classes outside these are not kept pending, so the walk must not record them, or the two
    // lists would differ by their entries.
    const bool mergeable = dynamic_cast<const KVOWoxModify*>(&n) || Exactly(&n, "KVOModify") ||
                           Exactly(&n, "KVOWoxModifyInLinearBody") ||
                           dynamic_cast<const KVOModifyVisProperties*>(&n);
    if (!mergeable) return;
    // Goes from the back, so that an erase moves only entries already looked at. It does not stop
    // at the first match: all equal entries go.
    for (int i = static_cast<int>(pending.size()) - 1; i >= 0; --i)
      if (Same(pending[i], &n)) {
        pending[i]->Release();
        pending.erase(pending.begin() + i);
      }
    // The caller releases its notification after the call, so the walk keeps a clone. Putting it
    // at the end is what gives the merged refresh the place of the later arrival.
    KVOModelEntityNotification* clone = n.Clone();
    clone->AddRef();
    pending.push_back(clone);
  }
};

// Spells out also the fields that the merge ignores, such as the mode and the children type. Two
// equal refreshes then read differently, and the comparison shows whether the later one was kept.
// The second input is left out because the random arrivals always have it null.
std::string Describe(const KVONotification* n) {
  auto* e = dynamic_cast<const KVOModelEntityNotification*>(n);
  std::string text = std::string(n->IsA()) + " " + KVOEventsTestModel::NameOf(e->GetObject());
  if (auto* m = dynamic_cast<const KVOModify*>(n)) text += " mode " + std::to_string(m->GetMode());
  if (auto* v = dynamic_cast<const KVOModifyVisProperties*>(n))
    text += " type " + std::to_string(int(v->GetPropertyType()));
  if (auto* l = dynamic_cast<const KVOWoxModifyInLinearBody*>(n))
    text += " " + KVOEventsTestModel::NameOf(l->GetElement()) + " " +
            std::to_string(int(l->GetModifyMode())) + " " + KVOEventsTestModel::NameOf(l->GetFirstInput());
  if (auto* c = dynamic_cast<const KVOWoxModifyChildren*>(n))
    text += " children " + std::to_string(int(c->GetChildrenType()));
  return text;
}
}  // namespace

TEST_F(KVOPartModelEventTest, TheMergeKeepsTheSurvivorsAndOrderOfTheWalk) {
  const IID iids[] = {IID_KVOBaseUnknown, IID_KVOIModelEvents};
  // A fixed seed, so that a failing round comes back in the next run of the same build.
  std::mt19937 random(20261226);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    KVOEventsTestModel t;
    // Few objects, so that equal arrivals are frequent, and of both sorts: the bodies are solid
    // sets, where colours merge, and the points are not.
    KVOBaseUnknown* o[] = {t.body, t.body2, t.point1, t.point2, t.set};
    KVOBaseUnknown* el[] = {nullptr, t.point1, t.point2};
    ReferenceMerge reference;
    for (int i = 0; i < 200; ++i) {
      KVOBaseUnknown* object = o[random() % 5];
      KVOModelEntityNotification* n = nullptr;
      switch (random() % 9) {
        case 0:
          n = new KVOModify(object, iids[random() % 2], int(random() % 2));
          break;
        case 1:
          n = new KVOWoxModifyGeom(object);
          break;
        case 2:
          n = new KVOWoxModifySolid(object, KVOWoxChildrenType(random() % 3));
          break;
        case 3:
          n = new KVOWoxModifyTemporaryColor(object);
          break;
        case 4:
          // Five objects, three elements, four modes and three inputs make 180 different
          // refreshes. Only about 22 of a round's 200 arrivals are of this kind, so equal pairs
          // are rare in one round, and the 40 rounds make up for it.
          n = new KVOWoxModifyInLinearBody(object, el[random() % 3], KVOZukModifyMode(random() % 4),
                                           el[random() % 3], nullptr);
          break;
        case 5:
          n = VisChange(object, int(random() % 4)).Clone();
          break;
        case 6:
          n = new KVOWoxModify(object);
          break;
        case 7:
          n = new KVOWoxModifyNow(object);  // never kept
          break;
        default:
          n = new KVOWoxModifyChildren(object, KVOWoxChildrenType(random() % 3));
          break;
      }
      n->AddRef();
      t.Dispatch(*n);
      // Both sides get the same notification, and no idle runs within a round, so at its end the
      // pending list shows the effect of merging alone.
      reference.Arrive(*n);
      n->Release();
    }
    std::vector<std::string> fast, walk;
    const KVOMechPartPendingList& list = t.Events()->GetPendingList();
    // Positions emptied by a merge give null and are skipped. The order of the rest is compared as
    // well, not just which ones are left.
    for (int i = 1; i <= list.Size(); ++i)
      if (KVONotification* n = list.GetNotification(i)) fast.push_back(Describe(n));
    for (auto* n : reference.pending) walk.push_back(Describe(n));
    ASSERT_EQ(walk, fast);
  }
}

// A pending refresh of the part itself holds the part: closing the document must still free both.
TEST_F(KVOPartModelEventTest, ClosingTheDocumentWithRefreshesOfThePartPendingFreesEverything) {
  // Taken before the model of the inner scope exists. The fixture's own model is alive at both
  // counts and so cancels out.
  const long before = KVOBaseUnknown::LiveCount();
  {
    KVOEventsTestModel t;
    KVOWoxModifyGeom part(t.part);
    KVOModify point(t.point1);
    t.Dispatch(part);
    t.Dispatch(point);
    // Makes sure that the references are really held when the model closes. With an empty list the
    // final count would prove nothing about them.
    ASSERT_EQ(2, t.Events()->GetPendingList().Count());
  }
  EXPECT_EQ(before, KVOBaseUnknown::LiveCount());
}

namespace {
// A notification of a class that comes and goes while the part runs, as the classes of a library do.
class KVOTestPassingNotification : public KVOModify {
 public:
  KVOTestPassingNotification(KVOBaseUnknown* object, KVOMetaClass* meta) : KVOModify(object), _meta(meta) {}
  // The part asks the notification for its class through this, so the meta object given decides
  // how it is treated, although the C++ type stays a KVOModify.
  KVOMetaClass* GetMetaObject() const override { return _meta; }

 private:
  // Not owned: the meta object must outlive the notification. The test declares it first in the
  // same scope, so it is destroyed last.
  KVOMetaClass* _meta;
};
}  // namespace

// What the part learnt of a class is forgotten when the class goes, even though the next class takes
// its number: a refresh then arrives as what its own class says.
TEST_F(KVOPartModelEventTest, ANotificationClassThatWentLeavesNothingForTheNextOne) {
  unsigned number = 0;
  {
    // Derives from KVOWoxModify, so its notifications are refreshes and wait. The class is gone at
    // the end of this block, which frees its number.
    KVOMetaClass refresh("KVOTestPassingRefresh", KVOClassKind::Implementation, KVOWoxModify::MetaObject(),
                         {}, "KVOTests", nullptr);
    number = refresh.GetIndex();
    KVOTestPassingNotification n(m.point1, &refresh);
    m.Dispatch(n);
    EXPECT_EQ(1, m.Events()->GetPendingList().Count());  // a refresh waits for the idle moment
    EXPECT_TRUE(Delivered().empty());
  }
  KVOMetaClass other("KVOTestPassingOther", KVOClassKind::Implementation,
                     KVOModelEntityNotification::MetaObject(), {}, "KVOTests", nullptr);
  // The premise of the test: without the same number, nothing learnt of the first class could be
  // mistaken for the second.
  ASSERT_EQ(number, other.GetIndex());
  KVOTestPassingNotification n(m.point2, &other);
  m.Dispatch(n);
  // Still the one refresh from the block above. Had the part treated the new class as the old one,
  // this notification would be waiting here too.
  EXPECT_EQ(1, m.Events()->GetPendingList().Count());
  EXPECT_EQ((Lines{"KVOTestPassingOther Point.2"}), Delivered());  // any other goes at once
}
