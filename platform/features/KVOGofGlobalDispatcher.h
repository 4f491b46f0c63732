#pragma once
// Sends modeler warnings: the listeners subscribe to WarningEvent() on the dispatcher object (one that
// answers KVOIDruGlobalDispatcher) and receive the warning as the notification.
#include "KVOCallbackManager.h"
#include "KVOTypes.h"

class KVOGofWarning;

class KVOGofGlobalDispatcher {
 public:
  static KVOCallbackEvent WarningEvent() { return "KVOGofWarning"; }
  // E_INVALIDARG for no warning; E_FAIL when its dispatcher is missing or answers no
  // KVOIDruGlobalDispatcher.
  static HRESULT WarnListenersFromSpecifiedWarning(KVOGofWarning* warning);
};
