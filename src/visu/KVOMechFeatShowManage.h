#pragma once
// Shows a feature for a while (during an edition, a scan or an in-place activation) and puts its show
// back; tells whether a sketch's notifications go the usual way, and which inputs of a body or set
// take part in such show changes.
#include "KVOBaseUnknown.h"
#include "KVOTypes.h"

class KVOMechFeatShowManage : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // E_FAIL while a temporary show is pending; a failed write of the show answers its failure and
  // leaves nothing pending.
  virtual HRESULT SetTemporaryShow(int show, int notify);
  // E_FAIL without a pending show.
  virtual HRESULT RestoreShow();
  virtual int IsShownByFather();
  virtual int IsElementToManage(KVOBaseUnknown* element);

 private:
  enum State { Idle = 0, Pending = 1, Running = -1 };
  // The show read before it is changed, and written when it differs.
  HRESULT ChangeShow(int show, bool notify, int* previous);

  int _show = 0;
  int _state = Idle;
};
