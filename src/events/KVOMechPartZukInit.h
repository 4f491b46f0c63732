#pragma once
// The part's subscriptions to the changes of the part-infrastructure settings and to its own update
// events: a change of what the tree shows redraws the part's node, a change of what the viewers show
// refreshes the whole part, and an update of the part redraws its node.
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOMechPartZukInit : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOMechPartZukInit() = default;
  ~KVOMechPartZukInit() override;
  KVOMechPartZukInit(const KVOMechPartZukInit&) = delete;
  KVOMechPartZukInit& operator=(const KVOMechPartZukInit&) = delete;

  // KVOIZukInit: subscribes once; 0.
  HRESULT Init();
  // Undoes Init: the settings subscription is taken off the controller it was made on.
  void RemoveSubscriptions();

  // The link-update setting passed to the part in its product (1 when read and on, else 0).
  void ApplyUpdateLinkedExternalReferences();
  // A refresh of the solids of each visible body of the part.
  void RefreshVisibleBodies();
  // Redraws the tree nodes of the bodies under the object, depth first.
  static void RedrawBodyNodes(KVOBaseUnknown* object);

 private:
  void OnSettingsChange(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                        KVOCallback);
  void OnPartUpdate(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);

  int _subscribed = 0;
  // The controller subscribed to, held so that exactly it is left.
  KVOIDruPartInfrastructureSettingAtt_var _settings;
};
