/*
 * Keeps weak references to the documents handed to it, in order of arrival, and lists those still
 * alive. A document cannot be handed to itself.
 */
#include "KVODocStarterData.h"

#include <algorithm>

KVO_IMPLEMENT_EXTENSION(KVODocStarterData, DataExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOIDocData, KVODocStarterData)

HRESULT KVODocStarterData::SetDocument(KVOBaseUnknown* document) {
  if (!document || document->GetImpl(0) == ExtendedObject()->GetImpl(0)) return E_INVALIDARG;
  // Dead entries are dropped at each call, so the list does not grow with closed documents.
  std::erase_if(_started, [](const KVOBaseUnknown_WR& d) { return d.IsNull(); });
  KVOBaseUnknown_WR handed(document);
  // A document handed twice keeps its first place.
  if (std::find(_started.begin(), _started.end(), handed) == _started.end()) _started.push_back(handed);
  return S_OK;
}

std::vector<KVOBaseUnknown*> KVODocStarterData::ListStartedDocuments() const {
  std::vector<KVOBaseUnknown*> started;
  for (const KVOBaseUnknown_WR& d : _started)
    if (KVOBaseUnknown* live = d.Raw()) started.push_back(live);
  return started;
}
