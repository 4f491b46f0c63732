#pragma once
// Which commands the part refuses on its own elements: "Delete" and "Cut" are refused on its reference
// planes, its material, its main body of the moment and the part itself, and, when they alone are
// selected, on sketch elements, 2D constraints and planes that belong to a sketch element. Every other
// command is available. The list is made once per part and emptied when the part is deleted.
#include "KVOEventSubscriber.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVO_EXPORT KVOPrtPartCmdAvailability : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVOPrtPartCmdAvailability();
  ~KVOPrtPartCmdAvailability() override;

  // The part's own, made when first asked for; null for what is not a part.
  static KVOPrtPartCmdAvailability* Of(KVOBaseUnknown* part);

  // KVOICmdAvailabilityMng: 1 when the command may run on the object, 0 when it may not.
  int IsAvailable(KVOBaseUnknown* object, const char* command);

  // A copy of the protected objects (implementation objects), the main body of the moment last; once
  // the part is deleted, none.
  HRESULT GetUnavailableObjects(KVOListValKVOBaseUnknown_var& objects);
  // Whether the object is one of those.
  bool IsProtected(KVOBaseUnknown* object);

 private:
  void Init();
  void OnPartDeleted(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback);

  bool _initialised = false;
  bool _partDeleted = false;
  KVOListValKVOBaseUnknown_var _protected;
};
