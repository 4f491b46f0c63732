#pragma once
// The change reports of the feature modeler, in slot order; the program implements it for the
// modeler's late types, and the modeler calls the changed object's notifier as things happen.
#include "KVOBody.h"
#include "KVOInterface.h"

class KVOISpecObject;

// 1 geometry recomputed, 2 attribute changed, 4 renamed, 8 immediate change, 16 inputs or structure changed.
enum KVOQXModify {
  KVOQXModifyGeometry = 1,
  KVOQXModifyAttribute = 2,
  KVOQXModifyName = 4,
  KVOQXModifyNow = 8,
  KVOQXModifyInputs = 16
};
// 0 a body standing on its own, 1 a body operated by a boolean operation. Other modelers may report
// other values: the type holds any int.
enum KVOQXBodyStatus : int { KVOQXBodyFree = 0, KVOQXBodyOperated = 1 };
// 0 and 1 show a parameter, 2 ends its display.
enum KVOQXDisplayMode { KVOQXDisplayOn = 0, KVOQXDisplayOther = 1, KVOQXDisplayEnd = 2 };

#define KVOIQXNotifier_METHODS(M)                                                            \
  M(HRESULT, IAmCreated, (), (), )                                                           \
  M(HRESULT, IAmModified, (const KVOQXModify& kind), (kind), )                               \
  M(HRESULT, IAmDeleted, (), (), )                                                           \
  M(HRESULT, IChangeActivity, (const int& activity), (activity), )                           \
  M(HRESULT, IChangeHideStatus, (const int& hidden), (hidden), )                             \
  M(HRESULT, IChangeVisuStatus, (const int& status), (status), )                             \
  M(HRESULT, IChangeErrorStatus, (const int& status), (status), )                            \
  M(HRESULT, IChangeCurrent, (const KVOISpecObject* previous, const KVOISpecObject* next),   \
    (previous, next), )                                                                      \
  M(HRESULT, IAppend, (const KVOBaseUnknown* child), (child), )                              \
  M(HRESULT, IRemove, (const KVOBaseUnknown* child), (child), )                              \
  M(HRESULT, IChangeComponent, (const KVOBaseUnknown* component), (component), )             \
  M(HRESULT, IAmUnderConstruction, (), (), )                                                 \
  M(HRESULT, IHaveADestroyedTopologicalBody, (const KVOBody_var& body), (body), )            \
  M(HRESULT, IChangeMainInput, (const KVOISpecObject* previous, const KVOISpecObject* next), \
    (previous, next), )                                                                      \
  M(HRESULT, IChangeBodyStatus, (const KVOQXBodyStatus& status), (status), )                 \
  M(HRESULT, IChangeDisplayStatus, (const KVOBaseUnknown* displayed, KVOQXDisplayMode mode), \
    (displayed, mode), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIQXNotifier, KVOBaseUnknown)
