/*
 * Answers an interface request on behalf of a part container by querying the alternate object it
 * names, after turning the interface's name into an IID.
 */
#include "KVOPrtContAltCtx.h"

#include "KVOIAlternateContext.h"
#include "KVOIPrtContainer.h"
#include "KVOInterfaceCast.h"
#include "KVOQueryByName.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtContAltCtx, DataExtension, KVOBaseUnknown, "KVOPrtCont")
KVO_TIE(KVOIAlternateContext, KVOPrtContAltCtx)

KVOBaseUnknown* KVOPrtContAltCtx::GetAlternateContext(KVOBaseUnknown*, KVOBaseUnknown*,
                                                      const char* interfaceName) {
  KVOIPrtContainer_var container(GetImpl(0));
  KVOBaseUnknown_var alternate = container ? container->GetAlternateContext() : KVOBaseUnknown_var();
  IID iid;
  if (!alternate || !interfaceName || FAILED(QueryDicoIIDNameByName(interfaceName, iid))) return nullptr;
  void* answer = nullptr;
  if (alternate->QueryInterface(iid, &answer) != S_OK || !answer) return nullptr;
  // The pointer is typed by the IID, so it is converted back to KVOBaseUnknown; no Release
  // follows, as the caller now owns the reference.
  return KVOUnknownOfInterface(iid, answer);  // the query's reference, handed over
}
