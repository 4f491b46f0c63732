#pragma once
// Where an object's model events go: the dispatchers of the objects connected to it (its fathers in
// the scene) and the viewers that listen to it. Links are dropped by whichever side goes first.
#include <vector>

class KVOIModelEvents;
class KVO3DViewpoint;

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

 private:
  KVOIModelEvents* _owner;
  std::vector<KVONotificationDispatcher*> _fathers;
  std::vector<KVONotificationDispatcher*> _children;
  std::vector<KVO3DViewpoint*> _listeners;
};
