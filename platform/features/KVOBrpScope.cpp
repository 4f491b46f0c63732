#include "KVOBrpScope.h"

#include <functional>

#include "KVOBody.h"
#include "KVOBrpObject.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_CLASS(KVOBrpScope, Implementation, KVOBaseUnknown)

size_t KVOBrpScope::KeyHash::operator()(const Key& k) const noexcept {
  return std::hash<std::string_view>()(k.name) ^
         (std::hash<const void*>()(k.creator) * 0x9E3779B97F4A7C15ull);
}

KVOBrpScope::KVOBrpScope(KVOSpecFeature* feature)
    : _featureRef(static_cast<KVOISpecObject*>(feature)), _feature(feature) {
  KVOBody_var body(feature->GetResult());
  KVOListValKVOBaseUnknown_var cells;
  if (body) body->GetAllCells(cells, -1);
  _cells.reserve(cells.Size());
  _positions.reserve(cells.Size());
  for (int i = 1; i <= cells.Size(); ++i) {
    const char* name = nullptr;
    KVOSpecFeature* creator = KVOBrpObject::CreatorOfCell(cells[i].get(), &name);
    if (!creator) continue;
    _positions.try_emplace(Key{creator, name}, _cells.size());
    _cells.push_back({cells[i], KVOBaseUnknown_var(static_cast<KVOISpecObject*>(creator)), creator, name});
  }
  _nodes.resize(_cells.size());
}

KVOClassHandle<KVOBrpScope> KVOBrpScope::Of(KVOSpecFeature* feature) {
  if (!feature || !KVOBody_var(feature->GetResult())) return {};
  return KVOClassHandle<KVOBrpScope>(new KVOBrpScope(feature));
}

int KVOBrpScope::HasVisualProperty() {
  for (const Cell& c : _cells)
    if (KVOBrpObject::HasVisProperties(c.creator, c.name)) return 1;
  return 0;
}

HRESULT KVOBrpScope::FindNodesAssociatedToObject(KVOBaseUnknown* cell, KVOListValKVOBaseUnknown_var& nodes) {
  const char* name = nullptr;
  KVOSpecFeature* creator = KVOBrpObject::CreatorOfCell(cell, &name);
  if (!creator) return E_FAIL;
  auto found = _positions.find(Key{creator, name});
  if (found == _positions.end()) return E_FAIL;
  nodes.Append(KVOBaseUnknown_var(GetNode(static_cast<int>(found->second) + 1).get()));
  return S_OK;
}

KVOClassHandle<KVOBrpObject> KVOBrpScope::GetNode(int index) const {
  if (index < 1 || index > GetNbNodes()) return {};
  KVOClassHandle<KVOBrpObject>& node = _nodes[index - 1];
  if (!node) {
    const Cell& c = _cells[index - 1];
    node = KVOClassHandle<KVOBrpObject>(new KVOBrpObject(c.cell.get(), c.creator, c.name));
  }
  return node;
}
