#pragma once
// What the display asks of boolean operations. "Non-zero" answers mean yes.
#include "KVOISpecObject.h"

class KVOQXServicesForVisu {
 public:
  // The boolean operation that operates the body (or the body the object lies in), or null.
  static KVOISpecObject_var GetBooleanOperation(KVOBaseUnknown* object);
  static int IsAnOperatedTool(KVOBaseUnknown* object);
  // Non-zero when the operation is deactivated and its operand body is still to be shown.
  static int VisualizeDeactivatedBooleanOperation(KVOBaseUnknown* operation);
  // 0 when propagation from the root body is on (process-wide; on unless set off).
  static int GetPropagationFromRootBody(KVOBaseUnknown* feature = nullptr);
  static void SetPropagationFromRootBody(int on) { _propagation = on ? 1 : 0; }
  // Takes off the feature's own vis properties of every geometry type, through its vis properties so
  // that they forget them the way they store them, and its graphic-property record. E_FAIL when it
  // has no vis properties.
  static HRESULT FindAndDeleteVisProperties(KVOBaseUnknown* feature);

 private:
  static inline int _propagation = 1;
};
