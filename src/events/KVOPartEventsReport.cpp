// The "update" and "delivered" reports: an update of the document's part, whose refreshes the part
// buffers, then what the part delivered when the frame was next idle.
#include <ostream>
#include <string>
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOCallbackManager.h"
#include "KVOEventSubscriber.h"
#include "KVOHalvornReport.h"
#include "KVOIModelEvents.h"
#include "KVOMechPartModelEvent.h"
#include "KVOMfUpdateEngine.h"
#include "KVOModelEntityNotification.h"
#include "KVONotificationDispatcher.h"
#include "KVOSpecFeature.h"
#include "KVOWoxModifyInLinearBody.h"

namespace {
// Listens to what one part dispatches to its listeners; lives with the library.
class KVOPartDeliveryLog : public KVOEventSubscriber {
 public:
  // Unsubscribes while the members still exist, so that the publisher cannot call back into a
  // destroyed log.
  ~KVOPartDeliveryLog() override { Stop(); }
  // Starts afresh each time. Stop first removes the former subscription, so following the same
  // part twice does not log each notification twice, and it clears the lines of the earlier
  // update.
  void Follow(KVOBaseUnknown* part) {
    Stop();
    _part = part;
    KVOIModelEvents_var events(part);
    if (!events) return;
    events->GetDispatcher();
    AddCallback(events, KVONotificationDispatcher::GetConnexion(),
                KVO_CALLBACK_METHOD(KVOPartDeliveryLog::OnDelivered));
    _publisher = events.get();
  }
  void Stop() {
    // The weak reference becomes a counted handle for the length of the call. If the publisher is
    // already gone, there is no subscription to remove.
    if (KVOBaseUnknown_var publisher = _publisher.Get()) RemoveSubscriberCallbacks(publisher);
    _publisher = nullptr;
    _part = nullptr;
    _lines.clear();
  }
  // False before the first Follow, and again once the followed part no longer exists.
  bool Follows(KVOBaseUnknown* part) const {
    KVOBaseUnknown_var followed = _part.Get();
    return followed && part && followed->IsEqual(part);
  }
  // The swap empties the log, so a second call returns only what arrived after the first.
  std::vector<std::string> Take() {
    std::vector<std::string> lines;
    lines.swap(_lines);
    return lines;
  }

 private:
  // Class name and alias are turned into text during the call, so the log holds on to neither the
  // notification nor its object. Notifications that are not about a model entity are left out.
  void OnDelivered(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData, KVOCallback) {
    auto* entity = dynamic_cast<KVOModelEntityNotification*>(notification);
    if (!entity) return;
    _lines.push_back(std::string(entity->IsA()) + " " + KVOHalvornReport::AliasOf(entity->GetObject()));
  }

  // Weak: the log must not keep a closed document alive.
  KVOBaseUnknown_WR _part;
  // The object the callback was added to, kept apart from the part because the callback must be
  // removed from that same object.
  KVOBaseUnknown_WR _publisher;
  std::vector<std::string> _lines;
};

// Made with the library, so it counts among what the library keeps while loaded.
KVOPartDeliveryLog deliveryLog;
KVOPartDeliveryLog& Log() {
  return deliveryLog;
}

// Null when the part has no model events or when KVOImplAs finds no KVOMechPartModelEvent behind
// them, so callers test the result.
KVOMechPartModelEvent* EventsOf(KVOBaseUnknown* part) {
  KVOIModelEvents_var events(part);
  return KVOImplAs<KVOMechPartModelEvent>(events.get());
}

bool ReportUpdate(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                  std::string& error) {
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOMechPartModelEvent* events = EventsOf(part);
  auto* feature = dynamic_cast<KVOSpecFeature*>(part->GetImpl(1));
  if (!events || !feature) {
    error = "the part has no model events";
    return false;
  }
  // Subscribed before the update starts, so that what the part dispatches while it runs is logged
  // too.
  Log().Follow(part);
  KVOMfUpdateEngine::Update(feature);
  out << "updated " << KVOMfUpdateEngine::LastComputedCount() << " features; pending "
      << events->GetPendingList().Count() << ", attributes " << events->GetAttributeList().Count()
      << ", buffering mode " << events->GetBufferingMode() << "\n";
  const KVOMechPartPendingList& pending = events->GetPendingList();
  // The list counts from 1 and its empty entries are skipped, so fewer lines than Size may be
  // printed.
  for (int i = 1; i <= pending.Size(); ++i) {
    KVONotification* n = pending.GetNotification(i);
    if (!n) continue;
    out << "  pending " << n->IsA() << " " << KVOHalvornReport::AliasOf(pending.GetObject(i));
    // A linear body is refreshed for one of its elements, or as a whole.
    if (auto* linear = dynamic_cast<KVOWoxModifyInLinearBody*>(n)) {
      KVOBaseUnknown_var element = linear->GetElement();
      out << " (" << (element ? KVOHalvornReport::AliasOf(element) : std::string("whole body")) << ", mode "
          << int(linear->GetModifyMode()) << ")";
    }
    out << "\n";
  }
  return true;
}

// Needs an earlier update report on the same part, as that is what starts the log; otherwise it
// fails with an error text. The logged lines are used up by printing, while the pending list is
// only counted.
bool ReportDelivered(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                     std::string& error) {
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  if (!Log().Follows(part)) {
    error = "no update of this part was reported (run 'report update' first)";
    return false;
  }
  const std::vector<std::string> lines = Log().Take();
  KVOMechPartModelEvent* events = EventsOf(part);
  // Missing model events are no error here, unlike in ReportUpdate: the log is still printed, with
  // 0 pending.
  out << "delivered " << lines.size() << " notifications; still pending "
      << (events ? events->GetPendingList().Count() : 0) << "\n";
  for (const std::string& line : lines) out << "  " << line << "\n";
  return true;
}

const KVOHalvornReport kUpdate("update", "update", &ReportUpdate);
const KVOHalvornReport kDelivered("delivered", "delivered", &ReportDelivered);
}  // namespace
