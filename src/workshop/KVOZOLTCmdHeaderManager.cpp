#include "KVOZOLTCmdHeaderManager.h"

#include "KVOIZOLTCmdHeaderManager.h"
#include "KVOWoxNotifier.h"

KVO_IMPLEMENT_EXTENSION(KVOZOLTCmdHeaderManager, DataExtension, KVOEventSubscriber, "KVOFrmEditor")
KVO_TIE(KVOIZOLTCmdHeaderManager, KVOZOLTCmdHeaderManager)

KVOZOLTCmdHeaderManager::~KVOZOLTCmdHeaderManager() {
  SetPart(NULL_var);
}

void KVOZOLTCmdHeaderManager::SetPart(KVOBaseUnknown_var part) {
  if (_part) RemoveCallbacksOn(_part->GetImpl(), KVOWoxNotifier::CommandAvailability());
  KVOIPrtPart_var bound(part.get());
  if (!bound) return;
  _part = bound;
  _needsRefresh = 1;
  AddCallback(_part->GetImpl(), KVOWoxNotifier::CommandAvailability(),
              KVO_CALLBACK_METHOD(KVOZOLTCmdHeaderManager::OnCommandAvailability));
}

void KVOZOLTCmdHeaderManager::Refresh() {
  if (!_needsRefresh || !_part || !_part->GetCurrentFeature()) return;
  _needsRefresh = 0;
}

void KVOZOLTCmdHeaderManager::OnCommandAvailability(KVOCallbackEvent, void*, KVONotification*,
                                                    KVOSubscriberData, KVOCallback) {
  _needsRefresh = 1;
}
