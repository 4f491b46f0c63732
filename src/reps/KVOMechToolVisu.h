#pragma once
// The letter of bodies and geometrical sets: the children its rep shows, the main solids, and the
// solid whose updates it follows in each view.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOQXVisu.h"

class KVO_EXPORT KVOMechToolVisu : public KVOQXVisu, public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  explicit KVOMechToolVisu(KVOWoxVisu* envelope);
  KVOMechToolVisu(KVOWoxVisu* envelope, const IID& visuIID);
  ~KVOMechToolVisu() override;

  // The visualisation children of the body, in model order; lacks the main solid, the visible
  // children of the settings and the simulation of the current feature.
  KVORep* BuildRep() override;
  // The envelope's component goes: the letter stops following solids.
  void ReleaseLetterData() override;

  // Owned by the letter and kept stable while it lives: callers neither free nor keep them.
  KVOListValKVOBaseUnknown_var* ReadListOfVisibleChildren() { return &_visibleChildren; }
  KVOListValKVOBaseUnknown_var* ReadListOfMainSolids() { return &_mainSolids; }
  KVOListValKVOBaseUnknown_var* GetListOfAllChildren() { return &_allChildren; }
  void ApplyGraphicAttribut(int childrenType, int mode, const KVOBaseUnknown_var& element,
                            KVOListValKVOBaseUnknown_var* list, KVOListValKVOBaseUnknown_var** outList);

  // The solid the letter follows in the view (MfUnsetView: the envelope's own view) moves from the
  // one stored to the given one; a null solid only forgets the stored one.
  static void SetMainSolidInView(KVOMechToolVisu* letter, const KVOBaseUnknown_var& solid,
                                 const KVOUnicodeString& view);

  // The feature's update and update-stamp events go to the envelope's UpdateListenerCB; asked again, the
  // letter keeps one subscription.
  void FollowUpdatesOf(KVOBaseUnknown* feature);

  // How many update and update-stamp events of followed solids the letter received.
  int GetSolidEventCount() const { return _solidEvents; }

 private:
  void OnSolidEvent(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);
  void OnFollowedUpdate(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);

  KVOListValKVOBaseUnknown_var _visibleChildren;
  KVOListValKVOBaseUnknown_var _mainSolids;
  KVOListValKVOBaseUnknown_var _allChildren;
  int _solidEvents = 0;
  std::vector<KVOBaseUnknown_WR> _followed;  // weakly: the features outlive no body letter's need
};
