#pragma once
// The base of the body envelopes. Each operation goes to the envelope's letter when it is a body
// letter, and gives null or does nothing otherwise.
#include "KVOCallbackManager.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOWoxVisu.h"

class KVOMechToolVisu;

class KVO_EXPORT KVOWoxToolVisuAbstract : public KVOWoxVisu {
  KVO_DECLARE_CLASS
 public:
  KVOWoxToolVisuAbstract(const IID& visuIID, const KVOUnicodeString& viewName);
  ~KVOWoxToolVisuAbstract() override = default;

  // Owned by the letter: the caller neither frees nor keeps them.
  KVOListValKVOBaseUnknown_var* ReadListOfVisibleChildren();
  KVOListValKVOBaseUnknown_var* ReadListOfMainSolids();
  KVOListValKVOBaseUnknown_var* GetListOfAllChildren();
  void ApplyGraphicAttribut(int childrenType, int mode, const KVOBaseUnknown_var& element,
                            KVOListValKVOBaseUnknown_var* list, KVOListValKVOBaseUnknown_var** outList);

  // The feature's update and update-stamp events call UpdateListenerCB, once however often asked; the
  // subscription is the letter's and goes with it.
  void FollowUpdatesOf(KVOBaseUnknown* feature);
  // Refreshes the attributes of the body and its children through its model events, unless the
  // modeler's visualisation events are in mode 4.
  void UpdateListenerCB(KVOCallbackEvent event, void* publisher, KVONotification* notification,
                        KVOSubscriberData data, KVOCallback callback);

 protected:
  KVOMechToolVisu* BodyLetter() const;
};
