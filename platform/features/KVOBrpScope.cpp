#include "KVOBrpScope.h"

#include <cstdint>

#include "KVOBody.h"
#include "KVOBrpObject.h"
#include "KVOSpecFeature.h"

namespace {
std::string NodeKey(const KVOBrpObject& node) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(node.GetCreator())) + '|' + node.GetCellName();
}
}  // namespace

KVO_IMPLEMENT_CLASS(KVOBrpScope, Implementation, KVOBaseUnknown)

KVOBrpScope::KVOBrpScope(KVOSpecFeature* feature)
    : _featureRef(static_cast<KVOISpecObject*>(feature)), _feature(feature) {
  KVOBody_var body(feature->GetResult());
  KVOListValKVOBaseUnknown_var cells;
  if (body) body->GetAllCells(cells, -1);
  for (int i = 1; i <= cells.Size(); ++i)
    if (KVOClassHandle<KVOBrpObject> node = KVOBrpObject::OfCell(cells[i].get())) {
      _positions.try_emplace(NodeKey(*node.get()), _nodes.size());
      _nodes.push_back(node);
    }
}

KVOClassHandle<KVOBrpScope> KVOBrpScope::Of(KVOSpecFeature* feature) {
  if (!feature || !KVOBody_var(feature->GetResult())) return {};
  return KVOClassHandle<KVOBrpScope>(new KVOBrpScope(feature));
}

int KVOBrpScope::HasVisualProperty() {
  for (const auto& node : _nodes)
    if (node->HasVisProperties()) return 1;
  return 0;
}

HRESULT KVOBrpScope::FindNodesAssociatedToObject(KVOBaseUnknown* cell, KVOListValKVOBaseUnknown_var& nodes) {
  KVOClassHandle<KVOBrpObject> wanted = KVOBrpObject::OfCell(cell);
  if (!wanted) return E_FAIL;
  auto found = _positions.find(NodeKey(*wanted.get()));
  if (found == _positions.end()) return E_FAIL;
  nodes.Append(KVOBaseUnknown_var(_nodes[found->second].get()));
  return S_OK;
}

KVOClassHandle<KVOBrpObject> KVOBrpScope::GetNode(int index) const {
  if (index < 1 || index > GetNbNodes()) return {};
  return _nodes[index - 1];
}
