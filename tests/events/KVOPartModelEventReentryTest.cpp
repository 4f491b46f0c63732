// Arrivals while the part delivers at idle: what the delivery's own calls out send to the part (making
// an object's visualisation, building its rep), and the buffering modes that listeners set. Each is
// delivered as it would be had it come, at that moment, with no delivery running.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "KVODelete.h"
#include "KVOEventsTestModel.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOModify.h"
#include "KVOModifyVisProperties.h"
#include "KVOModifyVisuMode.h"
#include "KVOWoxModifyGeom.h"

using Lines = std::vector<std::string>;

namespace {
KVOModelEntityNotification* Make(const std::string& type, KVOBaseUnknown* object) {
  KVOPathElement path;
  if (type == "KVOModify") return new KVOModify(object, IID_KVOBaseUnknown, 1);
  if (type == "KVOWoxModifyGeom") return new KVOWoxModifyGeom(object);
  if (type == "KVOModifyVisProperties")
    return new KVOModifyVisProperties(object, path, 0, KVOVisPropertyType(2), KVOVisPropertiesValues());
  if (type == "KVOModifyVisuMode") return new KVOModifyVisuMode(object, IID_KVOI3DGeoVisu, 1, nullptr);
  if (type == "KVODelete") return new KVODelete(object);
  return nullptr;
}

// "Type Object" sends that notification to the part; "update: Type Object" sends it while an update runs.
void Send(KVOEventsTestModel& t, const std::string& line) {
  const bool duringUpdate = line.rfind("update: ", 0) == 0;
  const std::string what = duringUpdate ? line.substr(8) : line;
  const std::size_t space = what.find(' ');
  KVOClassHandle<KVOModelEntityNotification> n(Make(what.substr(0, space), t.ByName(what.substr(space + 1))));
  ASSERT_TRUE(n && n->GetObject()) << line;
  std::optional<KVOUpdateRunning> update;
  if (duringUpdate) update.emplace();
  t.Dispatch(*n.get());
}
}  // namespace

class KVOPartModelEventReentryTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { KVOEventsTestModel::WarmUp(); }
};

// Where the delivery calls out while a notification of Point.1 waits: the first query of Point.1's
// visualisation (the sort, or the flush of the attribute list, asks its kind), or the build of its rep.
enum class CallOut { NewVisu, RepBuild };

TEST_F(KVOPartModelEventReentryTest, AnArrivalCausedByTheDeliveryIsDeliveredAsIfNoDeliveryRan) {
  struct Case {
    const char* name;
    Lines pending;
    CallOut at;
    const char* arrival;
    Lines delivered;
  };
  const Case cases[] = {
      // An equal refresh replaces the pending one, in the place of the later arrival.
      {"equal refresh, visualisation made",
       {"KVOModify Point.1", "KVOModify Point.2"},
       CallOut::NewVisu,
       "KVOModify Point.1",
       {"KVOModify Point.2", "KVOModify Point.1"}},
      {"equal refresh, rep built",
       {"KVOModify Point.1", "KVOModify Point.2"},
       CallOut::RepBuild,
       "KVOModify Point.1",
       {"KVOModify Point.2", "KVOModify Point.1"}},
      // A new whole refresh is sorted with the others: the older attribute refresh of its object goes.
      {"new whole refresh, visualisation made",
       {"KVOModifyVisProperties Point.1", "KVOModify Point.2"},
       CallOut::NewVisu,
       "KVOWoxModifyGeom Point.1",
       {"KVOModify Point.2", "KVOWoxModifyGeom Point.1"}},
      // Once its rep is being built, the refresh is on its way: the new one follows the others.
      {"new refresh, rep built",
       {"KVOModify Point.1", "KVOModify Point.2"},
       CallOut::RepBuild,
       "KVOWoxModifyGeom Point.3",
       {"KVOModify Point.1", "KVOModify Point.2", "KVOWoxModifyGeom Point.3"}},
      // A deletion goes at once and takes every pending notification of its object with it.
      {"delete, visualisation made",
       {"KVOModify Point.1", "KVOModify Point.2", "KVOWoxModifyGeom Point.1"},
       CallOut::NewVisu,
       "KVODelete Point.1",
       {"KVODelete Point.1", "KVOModify Point.2"}},
      {"delete, rep built",
       {"KVOModify Point.1", "KVOModify Point.2", "KVOWoxModifyGeom Point.1"},
       CallOut::RepBuild,
       "KVODelete Point.1",
       {"KVODelete Point.1", "KVOModify Point.2"}},
      {"delete, visualisation made by the flush of the attribute list",
       {"KVOModify Point.2", "update: KVOModifyVisuMode Point.1"},
       CallOut::NewVisu,
       "KVODelete Point.1",
       {"KVOModify Point.2", "KVODelete Point.1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOEventsTestModel t;
    // Only Point.1's visualisation is made during the delivery.
    for (KVOSpecFeature* other : {t.body, t.body2, t.point2, t.point3}) KVOI3DGeoVisu_var made(other);
    for (const std::string& line : c.pending) Send(t, line);
    int arrivals = 0;
    auto arrive = [&] {
      if (arrivals++ == 0) Send(t, c.arrival);
    };
    if (c.at == CallOut::NewVisu)
      KVOEventsTestModel::onNewVisu = arrive;
    else
      KVOEventsTestModel::onBuildRep = [&](KVOBaseUnknown* shown) {
        if (shown == t.point1->GetImpl(0)) arrive();
      };
    t.application.RunIdle();
    EXPECT_EQ(1, arrivals);
    EXPECT_EQ(c.delivered, t.log->Lines());
    // Every refresh sent is bracketed once: none was delivered in part.
    const Lines all = t.log->Lines(true);
    EXPECT_EQ(std::count(all.begin(), all.end(), "KVOBeginTransactionOn Point.1"),
              std::count(all.begin(), all.end(), "KVOEndTransactionOn Point.1"));
    EXPECT_EQ(0, t.Events()->GetPendingList().Count());
    EXPECT_EQ(0, t.Events()->GetAttributeList().Count());
  }
}

// A listener sets a buffering mode while a refresh of Point.1 is delivered and sends that refresh again.
// The refresh sent from inside the delivery goes at once; the mode takes effect once the delivery is over.
TEST_F(KVOPartModelEventReentryTest, AModeSetDuringADeliveryTakesEffectWhenItEnds) {
  struct Case {
    int mode;
    bool forced;  // the delivery is a forced flush rather than the idle
    // What a refresh of Point.3 and a deletion of Point.2 sent after it give, up to the next idle.
    Lines afterwards;
  };
  const Case cases[] = {
      {KVOMechPartModelEvent::Immediate, false, {"KVOModify Point.3", "KVODelete Point.2"}},
      {KVOMechPartModelEvent::Hold, false, {"KVODelete Point.2"}},
      {KVOMechPartModelEvent::DeletionsOnly, false, {"KVODelete Point.2"}},
      {KVOMechPartModelEvent::Buffered, true, {"KVODelete Point.2", "KVOModify Point.3"}},
      {KVOMechPartModelEvent::Hold, true, {"KVODelete Point.2"}},
      {KVOMechPartModelEvent::DeletionsOnly, true, {"KVODelete Point.2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.forced ? ", forced flush" : ", idle"));
    KVOEventsTestModel t;
    KVOIWoxPartModelEventManagement_var management(t.part);
    ASSERT_TRUE(management);
    Send(t, "KVOModify Point.1");
    Send(t, "KVOModify Point.2");
    // Bounded, so that a delivery that never ends shows as a failure.
    int resent = 0;
    bool inside = false;
    t.log->onDelivered = [&](const KVONotification& n) {
      auto* modify = dynamic_cast<const KVOModify*>(&n);
      if (inside || resent >= 5 || !modify || modify->GetObject() != t.point1->GetImpl(0)) return;
      inside = true;
      ++resent;
      management->SetBufferingMode(c.mode);
      Send(t, "KVOModify Point.1");
      inside = false;
    };
    if (c.forced)
      management->FlushPendingEvents();
    else
      t.application.RunIdle();
    EXPECT_EQ(1, resent);
    EXPECT_EQ((Lines{"KVOBeginTransactionOn Point.1", "KVOModify Point.1", "KVOModify Point.1",
                     "KVOEndTransactionOn Point.1", "KVOBeginTransactionOn Point.2", "KVOModify Point.2",
                     "KVOEndTransactionOn Point.2"}),
              t.log->Lines(true));
    EXPECT_EQ(0, t.Events()->GetPendingList().Count());
    t.log->onDelivered = nullptr;
    t.log->delivered.clear();
    Send(t, "KVOModify Point.3");
    Send(t, "KVODelete Point.2");
    t.application.RunIdle();
    EXPECT_EQ(c.afterwards, t.log->Lines());
  }
}
