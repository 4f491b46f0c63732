/*
 * Turns a change of a parameter that belongs to a dimension into one refresh notification,
 * dispatched on the model events of its part or, when it has no part, on its own.
 */
#include "KVOMFParameterNotifier.h"

#include "KVOIDimConstraint.h"
#include "KVOIModelEvents.h"
#include "KVOModify.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMFParameterNotifier, CodeExtension, KVOMechFeatNotifier, "MFparameter")
KVO_TIE(KVOIQXNotifier, KVOMFParameterNotifier)

HRESULT KVOMFParameterNotifier::IAmModified(const KVOQXModify&) {
  KVOBaseUnknown* parameter = Feature();
  if (!KVOIDimConstraint_var(parameter)) return E_FAIL;
  KVOModify modify(parameter, IID_KVOIQXNotifier, 1);
  KVOIModelEvents_var events;
  if (KVOIPrtPart_var part = KVOZOLTServices(parameter).Part()) {
    events = part.get();
  } else {
    // Tested on this branch alone: a parameter with a part is refreshed in mode 4 too.
    if (EventsModeIs4()) return S_OK;
    events = parameter;
  }
  if (!events) return E_FAIL;
  events->Dispatch(modify);
  return S_OK;
}
