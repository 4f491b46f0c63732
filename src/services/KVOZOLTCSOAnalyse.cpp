/*
 * Runs path searches over a selection set by picking out the elements that are paths and giving
 * them to a path analysis. Indices start at 1, and a null set has size 0, so every search on it
 * finds nothing instead of failing on the pointer. The static forms wrap the current editor's set
 * in a temporary object and call the matching instance method, so the set is looked up again at
 * each call.
 */
#include "KVOZOLTCSOAnalyse.h"

#include "KVOCSO.h"
#include "KVOFrmEditor.h"
#include "KVOInterfaceCast.h"
#include "KVOKind.h"
#include "KVOZOLTPathAnalyse.h"

namespace {
KVOCSO* CurrentCSO() {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  return editor ? editor->GetCSO() : nullptr;
}
}  // namespace

KVOZOLTCSOAnalyse::KVOZOLTCSOAnalyse(KVOCSO* cso) : _cso(cso) {}

KVOZOLTCSOAnalyse::~KVOZOLTCSOAnalyse() {
  _cso = nullptr;
}

int KVOZOLTCSOAnalyse::Size() const {
  return _cso ? _cso->GetSize() : 0;
}

KVOPathElement* KVOZOLTCSOAnalyse::PathAt(int index) const {
  KVOBaseUnknown* element = _cso ? _cso->GetElement(index) : nullptr;
  if (!element || !element->IsAKindOf("KVOPathElement"_kind)) return nullptr;
  return dynamic_cast<KVOPathElement*>(element);
}

HRESULT KVOZOLTCSOAnalyse::Search(KVOListValKVOBaseUnknown_var& found, const IID& iid) {
  for (int i = 1; i <= Size(); ++i) {
    KVOPathElement* path = PathAt(i);
    if (!path) continue;
    if (KVOBaseUnknown_var element = KVOZOLTPathAnalyse(path).Search(iid)) found.Append(element);
  }
  return S_OK;
}

KVOBaseUnknown_var KVOZOLTCSOAnalyse::Search(const IID& iid, int leaf) {
  KVOPathElement* path = Size() > 0 ? PathAt(1) : nullptr;
  if (!path) return NULL_var;
  KVOZOLTPathAnalyse analyse(path);
  // The leaf form does not climb: a leaf that does not answer iid gives null, even when an element
  // above it would.
  if (!leaf) return analyse.Search(iid);
  KVOBaseUnknown_var element = analyse.GetLeaf();
  return element && KVOAnswersIID(element, iid) ? element : NULL_var;
}

HRESULT KVOZOLTCSOAnalyse::Search(KVOPathElement** out, const IID& iid) {
  if (!out) return E_FAIL;
  for (int i = 1; i <= Size(); ++i) {
    KVOPathElement* path = PathAt(i);
    if (!path) continue;
    KVOZOLTPathAnalyse analyse(path);
    // The first path with a match decides: the result of cutting it is returned as it is, without
    // trying the later paths.
    if (KVOBaseUnknown_var element = analyse.Search(iid)) return analyse.GetSubPath(element, *out);
  }
  return E_FAIL;
}

HRESULT KVOZOLTCSOAnalyse::Dump() {
  for (int i = 1; i <= Size(); ++i)
    if (KVOPathElement* path = PathAt(i)) KVOZOLTPathAnalyse(path).Dump();
  return S_OK;
}

HRESULT KVOZOLTCSOAnalyse::CSOSearch(KVOListValKVOBaseUnknown_var& found, const IID& iid) {
  return KVOZOLTCSOAnalyse(CurrentCSO()).Search(found, iid);
}

KVOBaseUnknown_var KVOZOLTCSOAnalyse::CSOSearch(const IID& iid, int leaf) {
  return KVOZOLTCSOAnalyse(CurrentCSO()).Search(iid, leaf);
}

HRESULT KVOZOLTCSOAnalyse::CSOSearch(KVOPathElement** out, const IID& iid) {
  return KVOZOLTCSOAnalyse(CurrentCSO()).Search(out, iid);
}

HRESULT KVOZOLTCSOAnalyse::CSODump() {
  return KVOZOLTCSOAnalyse(CurrentCSO()).Dump();
}
