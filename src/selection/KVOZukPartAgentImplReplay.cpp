// What the agents keep of a pick's notification, for the replay after a context activation.
#include "KVOFeatureAgent.h"
#include "KVOZukPartAgentImpl.h"

// Keeps the sender only: the notification is not copied for a replay yet.
void KVOZukPartAgentImpl::DecodeNotification(KVOCommand* sender, KVONotification*) {
  _notifyingCommand = sender;
  _contextActivated = 0;
}

// Does not replay a pick after a context activation yet: the selection-set paths kept are let go.
void KVOZukPartAgentImpl::StoreValue() {
  _agent->DisplayMessage(nullptr);
  _keepLinkAnswer = NotAsked;
  _agent->KVOPathElementAgent::StoreValue();
  _selectionSetPaths.clear();
}

// Forgets the sender and the activation; there is no notification copy to release yet.
void KVOZukPartAgentImpl::InitNotifs() {
  _notifyingCommand = nullptr;
  _contextActivated = 0;
}
