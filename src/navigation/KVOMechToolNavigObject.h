#pragma once
// What the specification tree shows under a body, a geometrical set, an ordered set or a tool box: a
// constraints group first while constraints are shown, then the tool's features in model order. It
// hides what the part hides (internal types, bodies switched off, B-Rep objects), lists sketches and
// user features only where the tool's show management takes them, shows a positioned material by its
// children, and keeps what a sheet-metal part refuses out. It follows the constraints setting while the
// tree shows the tool: a change refills the group, redraws the tool and updates the display at once.
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOPrtGraphNavig.h"
#include "VirtualNode.h"

class KVONotification;

class KVO_EXPORT KVOMechToolNavigObject : public KVOPrtGraphNavig, public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOMechToolNavigObject();
  ~KVOMechToolNavigObject() override;
  KVOMechToolNavigObject(const KVOMechToolNavigObject&) = delete;
  KVOMechToolNavigObject& operator=(const KVOMechToolNavigObject&) = delete;

  // The group goes when the component is destroyed.
  void ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                            const KVOSysChangeComponentStateContext* ctx) override;
  // A new list; the same group object comes in it at every call, refilled. Once the group is gone, an
  // empty list.
  KVOListValKVOBaseUnknown_var* GetChildren() override;

  void OnSettingsChanged(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                         KVOSubscriberData data, KVOCallback callback);

 private:
  void Collect(KVOListValKVOBaseUnknown_var& result);

  KVOClassHandle<VirtualNode> _constraints;
};
