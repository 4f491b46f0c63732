/*
 * Reads a stop point's "Comment" attribute; a missing or unvalued one gives an empty text and
 * still S_OK.
 */
#include "KVOMfStopUpdateExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfStopUpdateExt, CodeExtension, KVOBaseUnknown, "StopUpdate")
KVO_BOA(KVOIStopUpdateFeature, KVOMfStopUpdateExt)

HRESULT KVOMfStopUpdateExt::GetComment(KVOUnicodeString& comment) {
  const KVOSpecAttribute* a = Feature()->FindAttribute("Comment");
  comment = KVOUnicodeString(a && a->valued ? a->stringValue : std::string());
  return S_OK;
}
