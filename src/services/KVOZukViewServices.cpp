/*
 * Looks for the view in two places, the part first and then the current window's visualisation,
 * with the output preset so that a failure still leaves a default.
 */
#include "KVOZukViewServices.h"

#include "KVOI3DGeoVisu.h"
#include "KVOInterfaceCast.h"
#include "KVOMfViewDefs.h"
#include "KVOWoxMultiViewer.h"
#include "KVOWoxVisu.h"

HRESULT KVOZukViewServices::GetViewContextInCurrentWindow(const KVOISpecObject* feature,
                                                          KVOUnicodeString& view) {
  view = MfDefault3DView;
  if (!feature) return E_FAIL;
  KVOUnicodeString stored;
  // A read that succeeds but gives MfUnsetView counts as no stored view.
  if (SUCCEEDED(KVOWoxMultiViewer::ReadViewOnPart(feature, stored)) &&
      stored != KVOUnicodeString(MfUnsetView)) {
    view = stored;
    return S_OK;
  }
  IID visuIID = IID_KVOI3DGeoVisu;
  // The same identifier must serve the query and the conversion of its raw pointer below.
  KVOWoxMultiViewer::GetCurrentVisuIID(visuIID);
  void* out = nullptr;
  if (const_cast<KVOISpecObject*>(feature)->QueryInterface(visuIID, &out) != S_OK) return E_FAIL;
  KVOBaseUnknown_var visu;
  visu.Attach(KVOUnknownOfInterface(visuIID, out));  // takes over the query's reference
  auto* envelope = visu ? dynamic_cast<KVOWoxVisu*>(visu->GetImpl(1)) : nullptr;
  if (!envelope || !envelope->IsAKindOf(KVOWoxVisu::MetaObject())) return E_FAIL;
  view = envelope->GetCurrentInMultiView();
  return S_OK;
}
