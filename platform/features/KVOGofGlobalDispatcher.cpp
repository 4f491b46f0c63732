#include "KVOGofGlobalDispatcher.h"

#include "KVOGofWarning.h"
#include "KVOIDruGlobalDispatcher.h"

HRESULT KVOGofGlobalDispatcher::WarnListenersFromSpecifiedWarning(KVOGofWarning* warning) {
  if (!warning) return E_INVALIDARG;
  KVOIDruGlobalDispatcher_var dispatcher(warning->GetDispatcher());
  if (!dispatcher) return E_FAIL;
  // Held while the listeners run: one of them may drop the last other reference.
  KVOClassHandle<KVOGofWarning> keep(warning);
  GetDefaultCallbackManager(dispatcher.get())->DispatchCallbacks(WarningEvent(), warning);
  return S_OK;
}
