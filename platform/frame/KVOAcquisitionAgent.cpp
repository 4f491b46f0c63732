/*
 * Keeps the list of element types an agent filters and maps its valuation state onto the dialog
 * agent's output, which is the one place that state is stored.
 */
#include "KVOAcquisitionAgent.h"

KVO_IMPLEMENT_CLASS(KVOAcquisitionAgent, Implementation, KVODialogAgent)

KVOAcquisitionAgent::KVOAcquisitionAgent(const KVOString& name, const char* typeName,
                                         KVOEngineBehavior behavior)
    : KVODialogAgent(name, behavior) {
  AddElementType(typeName);
}

KVOAcquisitionAgent::~KVOAcquisitionAgent() = default;

HRESULT KVOAcquisitionAgent::SetValuationState(int state) {
  // The values between the two states, 1 and 2, are refused as well.
  if (state != Unvalued && state != Valued) return E_INVALIDARG;
  SetOutput(state == Valued, GetLastNotification());
  return S_OK;
}

void KVOAcquisitionAgent::AddElementType(const char* typeName) {
  if (typeName && *typeName) _types.emplace_back(typeName);
}

KVOString KVOAcquisitionAgent::GetFilteredElementTypeName(int index) const {
  // With two types, index 2 reads _types[1], while 0 and 3 give an empty string.
  return index >= 1 && index <= GetFilteredElementTypeCount() ? _types[index - 1] : KVOString();
}

KVOString KVOAcquisitionAgent::GetFilteredElementType(int) const {
  return GetFilteredElementTypeName(1);
}
