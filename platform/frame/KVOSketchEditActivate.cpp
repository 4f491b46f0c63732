/*
 * Wraps the inherited activation of a sketch with events sent to its model events. Nothing is
 * dispatched when the sketch does not answer KVOIModelEvents.
 */
#include "KVOSketchEditActivate.h"

#include "KVOIModelEvents.h"
#include "KVOSketchUIActivate.h"
#include "KVOSketchUIDesactivate.h"

KVO_IMPLEMENT_EXTENSION(KVOSketchEditActivate, DataExtension, KVOExtIUIActivate, "Sketch")
KVO_TIE(KVOIUIActivate, KVOSketchEditActivate)

HRESULT KVOSketchEditActivate::UIActivate(KVOPathElement& path) {
  KVOExtIUIActivate::UIActivate(path);
  KVOBaseUnknown* sketch = static_cast<KVOExtIUIActivate*>(this);
  KVOSketchUIActivate started(sketch->GetImpl(0));
  if (KVOIModelEvents_var events = sketch) events->Dispatch(started);
  return S_OK;
}

// The end is announced before the inherited deactivation, the reverse of UIActivate, so listeners
// hear of it while the sketch is still active.
HRESULT KVOSketchEditActivate::UIDeactivate() {
  KVOBaseUnknown* sketch = static_cast<KVOExtIUIActivate*>(this);
  KVOSketchUIDesactivate ended(sketch->GetImpl(0));
  if (KVOIModelEvents_var events = sketch) events->Dispatch(ended);
  return KVOExtIUIActivate::UIDeactivate();
}
