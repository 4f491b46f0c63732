#pragma once
// Where an object's model events go: the dispatchers of the objects connected to it (its fathers in
// the scene) and the viewers that listen to it. Links are dropped by whichever side goes first.
#include <vector>

class KVOIModelEvents;
class KVO3DViewpoint;
class KVONotification;

class KVONotificationDispatcher {
 public:
  explicit KVONotificationDispatcher(KVOIModelEvents* owner) : _owner(owner) {}
  ~KVONotificationDispatcher();
  KVONotificationDispatcher(const KVONotificationDispatcher&) = delete;
  KVONotificationDispatcher& operator=(const KVONotificationDispatcher&) = delete;

  KVOIModelEvents* GetOwner() const { return _owner; }
  // Forward what is dispatched here to father too; connecting twice changes nothing.
  void ConnectTo(KVONotificationDispatcher* father);
  void DeconnectFrom(KVONotificationDispatcher* father);
  const std::vector<KVONotificationDispatcher*>& GetFathers() const { return _fathers; }

  void AddListener(KVO3DViewpoint* viewer);
  void RemoveListener(KVO3DViewpoint* viewer);
  const std::vector<KVO3DViewpoint*>& GetListeners() const { return _listeners; }

  // The event under which components subscribe to what is dispatched here; the publisher is the
  // owner's object.
  static const char* GetConnexion() { return "KVONotificationDispatcherConnexion"; }
  // Listening viewpoints, or callbacks on the connexion.
  bool HasClients() const;
  // Hands the notification to the listening viewpoints, then to the callbacks on the connexion. Unlike
  // the delivery of KVOExtIModelEvents, it neither climbs to the fathers nor calls the owner's Receive:
  // owners that chain their own fathers use it.
  void Dispatch(KVONotification& notification);

 private:
  KVOIModelEvents* _owner;
  std::vector<KVONotificationDispatcher*> _fathers;
  std::vector<KVONotificationDispatcher*> _children;
  std::vector<KVO3DViewpoint*> _listeners;
};
