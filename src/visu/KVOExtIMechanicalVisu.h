#pragma once
// The visualisation and hide status of a 3D element, body, set or sketch, kept in its integer attributes
// "VisuOnOff" and "HideOnOff", and whether the element is visible in 3D through its own show and that of
// its visualisation parents. Other libraries derive from it for their own types.
#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOExtIMechanicalVisu : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOExtIMechanicalVisu();
  KVOExtIMechanicalVisu(const KVOExtIMechanicalVisu& other);
  ~KVOExtIMechanicalVisu() override;

  // Refused (a raised KVOMfErrInternalError, the attribute left as it was) when the element's type
  // declares no "VisuOnOff" or when a body would hide itself through its own operations. Only bodies
  // take a status other than 1.
  virtual void SetVisuStatus(const int& status);
  // 1 unless "VisuOnOff" holds a value.
  virtual int GetVisuStatus();
  // Written once per element: a second call is refused (raised).
  virtual void SetHideStatus(const int& status);
  // 0 unless "HideOnOff" holds a value.
  virtual int GetHideStatus();
  // S_OK visible, S_FALSE hidden by its own show or a visualisation parent's, E_FAIL or E_UNEXPECTED when
  // it cannot be told. Never raises.
  virtual HRESULT Is3DVisible();

 private:
  void SendDirectBodiesChangeEvent(KVOBaseUnknown_var element);
};
