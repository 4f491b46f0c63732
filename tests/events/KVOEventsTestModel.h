#pragma once
// A part with a main body, a second body and a geometrical set of points, built as a document is read
// (nothing reported), shown by the program's envelopes, and a log of what the part's model events hand to
// their listeners.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVODocument.h"
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOMechPartModelEvent.h"
#include "KVOPartBuilder.h"
#include "KVOSpecFeature.h"

struct KVODelivered {
  std::string type;        // class name of the notification
  KVOBaseUnknown* object;  // not held: compared only
  int childrenType;        // of the children refreshes, else -1
  std::string detail;      // what else the notification names, as "(...)", or empty
};

// Listens on the dispatcher of one component's model events.
class KVOEventsLog : public KVOEventSubscriber {
 public:
  explicit KVOEventsLog(KVOBaseUnknown* object);
  ~KVOEventsLog() override;
  std::vector<KVODelivered> delivered;
  // Called after each notification is logged, from inside the delivery.
  std::function<void(const KVONotification&)> onDelivered;
  // "Type object" lines without the transaction brackets, objects named by the model.
  std::vector<std::string> Lines(bool withTransactions = false) const;
  // The same with what else each notification names: the child appended or removed, the father of a
  // creation, the element, mode and inputs of a linear-body refresh, the mode of a constraint refresh.
  std::vector<std::string> Described() const;

 private:
  void OnNotification(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData, KVOCallback);
  KVOBaseUnknown_var _events;
};

// An update runs while it lives.
struct KVOUpdateRunning {
  KVOUpdateRunning();
  ~KVOUpdateRunning();
};

struct KVOEventsTestModel {
  KVOEventsTestModel();
  ~KVOEventsTestModel();

  // The object's alias, for readable expectations, and the model's object of that alias (null for none).
  static std::string NameOf(KVOBaseUnknown* object);
  KVOSpecFeature* ByName(const std::string& name) const;
  // The first delivery makes process-wide objects (the window manager of the services object, the
  // visualisation's services); suites make them before their first test.
  static void WarmUp();
  // The part's model events: buffering already on, since an application runs.
  KVOMechPartModelEvent* Events() const;
  void Dispatch(KVONotification& notification) const;
  // Forgets what was logged and redrawn so far.
  void Forget();

  KVOApplication application;
  std::unique_ptr<KVOPartBuilder> builder;
  KVOSpecFeature* part = nullptr;
  KVOSpecFeature* body = nullptr;
  KVOSpecFeature* body2 = nullptr;
  KVOSpecFeature* set = nullptr;
  KVOSpecFeature* point1 = nullptr;
  KVOSpecFeature* point2 = nullptr;
  KVOSpecFeature* point3 = nullptr;
  std::unique_ptr<KVOEventsLog> log;

  // What else happens when an envelope is made for a point (on the first query of its visualisation)
  // and when a point's letter builds its rep: the calls out of a delivery, where other code may send
  // notifications to the part. Emptied with the model.
  static std::function<void()> onNewVisu;
  static std::function<void(KVOBaseUnknown* shown)> onBuildRep;
};

// The objects whose tree nodes were redrawn, by name, in order (the stand-in's records). Emptied with
// each model.
const std::vector<std::string>& KVOEventsTestRedrawn();
void KVOEventsTestForgetRedrawn();

// A feature of another library that shows the objects of its attribute "Beside" beside its own rep (its
// visualisation brothers), from a catalog of its own.
extern const char* const kEventsShownBesideType;
