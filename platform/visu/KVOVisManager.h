#pragma once
// The process's visualisation manager: builds reps for model objects and delivers model events to the
// visualisations that viewers show. A notification is delivered once per visualisation interface,
// to the notification's object, and only when that visualisation holds a rep, however many viewers
// or connections it reaches them through.
#include <deque>
#include <string>
#include <vector>

#include "KVOIVisu.h"
#include "KVOModelIdentificator.h"

class KVONotificationDispatcher;
class KVO3DViewpoint;
class KVOGraphicPathElement;
class KVOViewer;

class KVOVisManager {
 public:
  static KVOVisManager* GetVisManager();

  // The object's rep for iid (GiveRep of its visualisation), or null. Platform errors raised by the
  // build pass through.
  KVORep* BuildRep(const KVOModelIdentificator& id, const IID& iid = IID_KVOIVisu);
  // The object's visualisation for iid lets its rep go (UnreferenceRep), for whoever holds it no more.
  void UnreferenceRep(const KVOModelIdentificator& id, const IID& iid = IID_KVOIVisu);
  // Shows the path's leaf object in the viewpoint for each identifier; E_FAIL when none could be.
  HRESULT AttachTo(const KVOPathElement* path, KVO3DViewpoint* viewpoint, const std::vector<IID>& iids,
                   void* command = nullptr, int = 0, int = 0, int = 0, int = 0, int = 0);
  HRESULT DetachFrom(const KVOPathElement* path, KVO3DViewpoint* viewpoint, const std::vector<IID>& iids,
                     int = 1);
  // The next decode step: the visualisation of the pick path's current rep decodes into path.
  HRESULT DecodeNextGraphicElement(const KVOPickPath& pick, KVOPathElement& path,
                                   const IID& iid = IID_KVOIVisu);
  // The graphic path a pick path decodes to (KVOViewer::Pick) in the viewer it was picked in, else in
  // viewer. E_FAIL, path untouched, when that viewer is gone or none is known, or the pick decodes to
  // nothing.
  HRESULT GeneratePathElementFromPickPath(const KVOPickPath& pick, KVOGraphicPathElement& path,
                                          KVOViewer* viewer = nullptr);

  // Called by model events. Groups are delivered one notification at a time, in order.
  HRESULT Deliver(KVONotification& notification, KVONotificationDispatcher* from);
  // Only to the viewpoints that listen to that dispatcher: no father is reached, no Receive called.
  HRESULT DeliverToListeners(KVONotification& notification, KVONotificationDispatcher* dispatcher);
  int GetDeliveryCount() const { return _deliveries; }
  // 1 while a delivery runs, however deeply nested.
  int IsDelivering() const { return _depth > 0 ? 1 : 0; }

  // What model events dispatched to the platform (Deliver, or a dispatcher's Dispatch), while recording
  // is on: the notification's class, its object (the alias, else the class of its implementation) and
  // its arguments.
  struct DispatchRecord {
    std::string notification, object, arguments;
  };
  void RecordDispatches(bool on) { _recording = on; }
  const std::vector<DispatchRecord>& GetDispatchRecords() const { return _records; }
  void ClearDispatchRecords() { _records.clear(); }
  void RecordDispatch(KVONotification& notification);

 private:
  KVOVisManager() = default;
  HRESULT DeliverFrom(KVONotification& notification, KVONotificationDispatcher* from, bool climb);
  void DeliverOne(KVONotification& notification, KVONotificationDispatcher* from, bool climb);

  int _depth = 0;
  int _deliveries = 0;
  // The identifiers a delivery hands the notification through, one list per level of delivery (a
  // deque keeps each list in place while deeper levels are added).
  std::deque<std::vector<IID>> _iidsByDepth;
  bool _recording = false;
  std::vector<DispatchRecord> _records;
};
