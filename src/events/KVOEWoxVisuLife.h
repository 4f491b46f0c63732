#pragma once
// The visualisation life of a feature (part, body, set, sketch, 3D element): on behalf of the
// representations it follows the feature's deletion and updates and keeps its visualisation parent;
// lives armed for it are chained in the list of their container's controller, so that the removal of
// the container or of a feature by cut and paste reaches them.
#include "KVOBaseUnknown_WR.h"
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOIWoxVisuLifeControler.h"
#include "KVOInterface.h"

class KVOEWoxVisuLifeControler;

class KVO_EXPORT KVOEWoxVisuLife : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOEWoxVisuLife() = default;
  ~KVOEWoxVisuLife() override;
  KVOEWoxVisuLife(const KVOEWoxVisuLife&) = delete;
  KVOEWoxVisuLife& operator=(const KVOEWoxVisuLife&) = delete;

  // A feature that goes while still held elsewhere lets go of what its life holds.
  void ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                            const KVOSysChangeComponentStateContext* ctx) override;

  // KVOIWoxVisuLife.
  void Subscribe(int mask);
  // Modes 0 and 1; any other mode leaves a life without update subscription as it is.
  void SubscribeToUpdate(int mode);
  int IsDeleted() { return (_flags & Deleted) ? 1 : 0; }
  void ResetDeleted() { _flags &= ~Deleted; }
  void RefreshVisuParent();
  void SetUndoDeleteMode(int mode);

  // After a load, an undo or a redo: armed again as it was subscribed, no longer marked deleted; a life
  // never subscribed stays disarmed. 0.
  HRESULT Rearm();
  // Out of the controller's list, no subscription left on the feature, no parent held.
  void Disarm();

  // The flag word, for those who show the life's state.
  unsigned GetFlags() const { return _flags; }
  // The visualisation parent held, no reference added; null while disarmed.
  KVOBaseUnknown* GetVisuParent() const { return _visuParent.get(); }
  // Its neighbours in the controller's list, no reference added.
  KVOEWoxVisuLife* GetPrevious() const { return _previous; }
  KVOEWoxVisuLife* GetNext() const { return _next; }

  enum Flag : unsigned {
    DeleteWanted = 0x1,
    DeleteSubscribed = 0x2,
    MaskBit1 = 0x4,
    MaskBit2 = 0x10,
    Deleted = 0x40,
    UpdateMode0 = 0x80,
    UpdateMode1 = 0x100,
    UpdateGroup = 0x380,
    LinkWanted = 0x400,
    Linked = 0x800
  };

 private:
  friend class KVOEWoxVisuLifeControler;

  void OnDelete(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void OnUpdate(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  // The feature's representations go: one deletion through its model events, then the life is
  // disarmed and marked deleted.
  void Delete();
  void SubscribeToDelete();
  void LinkToControler();
  // Null once the container went.
  KVOIWoxVisuLifeControler_var Controler() const;
  // Disarmed, and the controller let go: what a life holds on the model goes with it.
  void LetGo();

  // Weak: the container owns its features, and with them their lives.
  KVOBaseUnknown_WR _controler;
  KVOEWoxVisuLife* _previous = nullptr;
  KVOEWoxVisuLife* _next = nullptr;
  unsigned _flags = 0;
  KVOBaseUnknown_var _visuParent;
  // Kept by the controller: when the life was put first in its list, and the parent it is found under.
  unsigned long long _linkStamp = 0;
  KVOBaseUnknown* _indexedParent = nullptr;
};
