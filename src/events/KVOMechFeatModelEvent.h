#pragma once
// The model events of a feature, constraint, parameter or 3D element: what is dispatched here goes to
// the listeners of the object and climbs, father by father, to the part, which buffers it.
#include "KVOBaseUnknown_WR.h"
#include "KVOEventSubscriber.h"
#include "KVOIModelEvents.h"
#include "KVOWoxDispatchingMode.h"

class KVONotificationDispatcher;

class KVO_EXPORT KVOMechFeatModelEvent : public KVOIModelEvents, public KVOEventSubscriber {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOMechFeatModelEvent, KVOBaseUnknown, KVOIModelEvents)
 public:
  KVOMechFeatModelEvent();
  ~KVOMechFeatModelEvent() override;
  KVOMechFeatModelEvent(const KVOMechFeatModelEvent&) = delete;
  KVOMechFeatModelEvent& operator=(const KVOMechFeatModelEvent&) = delete;

  static KVOBaseUnknown* CreateItself();

  HRESULT Dispatch(KVONotification& notification) override;
  // Made on the first call.
  KVONotificationDispatcher* GetDispatcher() override;
  HRESULT ConnectTo(KVOBaseUnknown* child) override;
  HRESULT DeconnectFrom(KVOBaseUnknown* child) override;
  // From a connected child: passed on upward.
  HRESULT Receive(KVONotification& notification) override;

  // While set, only deletions are dispatched (objects being deleted by an undo).
  void SetUndoDelete(int undoDelete) { _undoDelete = undoDelete ? 1 : 0; }
  int OnUndoDelete() const { return _undoDelete; }

  // The model events of the object's father for events, with one reference for the caller, or null.
  static KVOIModelEvents* GetFatherModelEvents(KVOBaseUnknown* object);

 protected:
  void SetDispatchingMode(KVOWoxDispatchingMode mode);
  bool ForwardsToFather();

 private:
  void ReceiveNotification(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                           KVOSubscriberData data, KVOCallback callback);
  void SetForwardToFather(bool on) {
    _forwardToFather = on;
    _forwardDecided = true;
  }
  // The dispatcher of the child's model events when it is of this class.
  static KVOMechFeatModelEvent* OfThisClass(KVOIModelEvents* events);
  // GetFatherModelEvents of this object, searched again only once the model's structure or the
  // bindings moved on.
  KVOIModelEvents* FatherModelEvents();

  // The object extended is only known once the dictionary attached the extension, so the "View" test
  // is made at the first use of the flag.
  bool _forwardToFather = true;
  bool _forwardDecided = false;
  unsigned char _undoDelete = 0;
  KVONotificationDispatcher* _dispatcher = nullptr;
  // The notification this dispatcher is passing to its father: seeing it again means the fathers
  // form a cycle.
  const KVONotification* _forwarding = nullptr;
  // The father last found, for the structure stamp and dictionary generation it was found at; held
  // weakly, since fathers may form cycles. Model events that live apart from their object (a tie, a
  // code extension) are not kept.
  struct KeptFather {
    bool found = false;
    unsigned stamp = 0;
    unsigned generation = 0;
    KVOBaseUnknown_WR object;
    KVOIModelEvents* events = nullptr;
  } _father;
};
