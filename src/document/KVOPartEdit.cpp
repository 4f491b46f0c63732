#include "KVOPartEdit.h"

KVO_IMPLEMENT_EXTENSION(KVOPartEdit, DataExtension, KVOBaseUnknown, "KVOPart", "KVOShape")
KVO_TIE(KVOIPartGraph, KVOPartEdit)

HRESULT KVOPartEdit::RefreshPartGraph() {
  return S_OK;
}
