/*
 * Collects failed links on the part and hands them out by position. Add fills the list, GetEntry
 * reads it and Clear empties it. The status text is not stored but derived from the link's
 * "SyncState" at each read, so it can change after the link was added.
 */
#include "KVOMfSynchroReportExt.h"

#include <algorithm>

#include "KVOSpecFeature.h"

// A data extension, because the list of failed links has to survive between calls.
KVO_IMPLEMENT_EXTENSION(KVOMfSynchroReportExt, DataExtension, KVOBaseUnknown, "MechanicalPart")
KVO_BOA(KVOIMfSynchroFailureReport, KVOMfSynchroReportExt)
KVO_BOA(KVOIMfSynchroFailureReportMng, KVOMfSynchroReportExt)

namespace {
// The text of a link's state.
const char* StatusText(int state) {
  switch (state) {
    case 0:
      return "Synchronized";
    case 1:
      return "Not synchronized";
    default:
      return "Source missing";
  }
}
}  // namespace

int KVOMfSynchroReportExt::GetCount() {
  return static_cast<int>(_failed.size());
}

HRESULT KVOMfSynchroReportExt::GetEntry(int index, KVOBaseUnknown_var& object, KVOUnicodeString& status) {
  if (index < 1 || index > GetCount()) return E_INVALIDARG;
  // Index 1 reads _failed[0].
  object = _failed[index - 1].Get();
  KVOSpecFeature* link = KVOSpecFeature::From(object.get());
  status = KVOUnicodeString(link && !link->IsNull() ? StatusText(link->GetIntegerAttr("SyncState", 0)) : "");
  return S_OK;
}

HRESULT KVOMfSynchroReportExt::Clear() {
  _failed.clear();
  return S_OK;
}

void KVOMfSynchroReportExt::Add(KVOBaseUnknown* link) {
  if (link && std::find(_failed.begin(), _failed.end(), KVOBaseUnknown_WR(link)) == _failed.end())
    _failed.emplace_back(link);
}
