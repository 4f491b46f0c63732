#pragma once
// The editor's header manager, one per editor (a data extension of the editor). It keeps the model
// headers and the branch check headers registered with it in step with the part being edited, and
// never refreshes at once: binding a part, registering a header and the part's command-availability
// event only mark it out of date, and the refresh runs at the application's next idle moment. Model
// headers are updated only when the current-tool state record changed or a header joined; check
// headers at every refresh.
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOIPrtPart.h"
#include "KVOListPtrKVOCommandHeader.h"
#include "KVOZOLTModifyModel.h"

class KVOCommand;

class KVO_EXPORT KVOZOLTCmdHeaderManager : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOZOLTCmdHeaderManager() = default;
  ~KVOZOLTCmdHeaderManager() override;

  // Drops the subscription to the bound part; a part given (as KVOIPrtPart) becomes the bound part,
  // marks the manager out of date and is subscribed to. A null part leaves the bound part as it is.
  void SetPart(KVOBaseUnknown_var part);
  // Registers the header once however often it is added (not held: it removes itself as it goes).
  // The idle subscription is made with the first header, or with a later one when no application ran
  // then.
  void AddHeader(KVOCommandHeader* header);
  void RemoveHeader(KVOCommandHeader* header);

  // The idle work: while out of date and the bound part has a current feature, computes the record
  // and updates the headers.
  void Refresh();

  int IsOutOfDate() const { return _needsRefresh; }
  const KVOZOLTModifyModel& GetLastState() const { return _lastState; }
  int CountHeaders() const { return _headers.Size(); }

 private:
  void OnCommandAvailability(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                             KVOSubscriberData data, KVOCallback callback);
  static void OnIdle(KVOCommand* client, void* data);

  KVOListPtrKVOCommandHeader _headers;
  int _headersAdded = 0;
  KVOZOLTModifyModel _lastState;
  int _needsRefresh = 0;
  // Carries the idle subscription; its creation reference is the manager's.
  KVOCommand* _idleCommand = nullptr;
  KVOIPrtPart_var _part;
};
