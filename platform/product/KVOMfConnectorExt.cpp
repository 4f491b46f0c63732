/*
 * Answers a connector's target and type text directly from its feature's attributes.
 */
#include "KVOMfConnectorExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfConnectorExt, CodeExtension, KVOBaseUnknown, "Connector")
KVO_BOA(KVOIConnector, KVOMfConnectorExt)

HRESULT KVOMfConnectorExt::GetTarget(KVOBaseUnknown_var& target) {
  // A missing target stays null through the cast, so the handle is empty and the call fails.
  target = static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("Target"));
  return target ? S_OK : E_FAIL;
}

KVOString KVOMfConnectorExt::GetConnectorType() {
  // An absent or unvalued attribute gives an empty text.
  const KVOSpecAttribute* a = Feature()->FindAttribute("Type");
  return KVOString(a && a->valued ? a->stringValue : std::string());
}
