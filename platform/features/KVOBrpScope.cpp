/*
 * Lists the cells of a feature's result once, keeps those whose creator can be found, and answers
 * searches over them. A cell and its node share one position, and the hash slots refer to that
 * position plus one. The work is put off in steps: the list comes first, the hash index is built
 * from it at the first search, and a node is made when its position is first asked for. The
 * question about visual properties goes through the features that hold values where the result
 * allows it, and through the cells otherwise.
 */
#include "KVOBrpScope.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "KVOBody.h"
#include "KVOBrpObject.h"
#include "KVOGeoBody.h"
#include "KVOSpecAttribute.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_CLASS(KVOBrpScope, Implementation, KVOBaseUnknown)

size_t KVOBrpScope::Hash(const KVOSpecFeature* creator, const char* name) {
  // Creator and name both go into the hash, as cells of different creators may share a name. Equal
  // hashes prove nothing, so the searches still compare both. The name must not be null, since
  // string_view measures its length.
  return std::hash<std::string_view>()(name) ^ (std::hash<const void*>()(creator) * 0x9E3779B97F4A7C15ull);
}

KVOBrpScope::KVOBrpScope(KVOSpecFeature* feature)
    : _featureRef(static_cast<KVOISpecObject*>(feature)), _feature(feature), _body(feature->GetResult()) {}

const std::vector<KVOBrpScope::Cell>& KVOBrpScope::Cells() const {
  if (_listed) return _cells;
  // Set before the listing, so that a result without cells is also remembered and not listed
  // again.
  _listed = true;
  KVOBody_var body(_body.get());
  KVOListValKVOBaseUnknown_var cells;
  if (body) body->GetAllCells(cells, -1);
  _cells.reserve(cells.Size());
  for (int i = 1; i <= cells.Size(); ++i) {
    const char* name = nullptr;
    if (KVOSpecFeature* creator = KVOBrpObject::CreatorOfCell(cells[i].get(), &name))
      _cells.push_back(
          {cells[i], KVOBaseUnknown_var(static_cast<KVOISpecObject*>(creator)), creator, name, 0});
  }
  // Sized once, together with the cells, so that GetNode can use one index for both.
  _nodes.resize(_cells.size());
  return _cells;
}

void KVOBrpScope::Index() {
  // The table is a power of two, so that a mask can replace the modulo, and at least twice the
  // number of cells: 5 cells give 16 slots. It therefore keeps free slots, and the probing loops,
  // which stop at a free one, come to an end.
  size_t size = 2;
  while (size < 2 * _cells.size()) size *= 2;
  _slots.assign(size, 0);
  for (size_t e = 0; e < _cells.size(); ++e) {
    Cell& c = _cells[e];
    c.hash = Hash(c.creator, c.name);
    size_t i = c.hash & (size - 1);
    for (; _slots[i]; i = (i + 1) & (size - 1)) {
      const Cell& held = _cells[_slots[i] - 1];
      if (held.hash == c.hash && held.creator == c.creator && !std::strcmp(held.name, c.name)) break;
    }
    // A cell with the creator and name of an earlier one stopped at that one's slot and leaves it
    // alone, so the first cell wins.
    if (!_slots[i]) _slots[i] = static_cast<unsigned>(e + 1);
  }
}

KVOClassHandle<KVOBrpScope> KVOBrpScope::Of(KVOSpecFeature* feature) {
  if (!feature || !KVOBody_var(feature->GetResult())) return {};
  return KVOClassHandle<KVOBrpScope>(new KVOBrpScope(feature));
}

int KVOBrpScope::HasVisualProperty() {
  if (const int found = HasVisualPropertyByHolders(); found >= 0) return found;
  for (const Cell& c : Cells())
    if (KVOBrpObject::HasVisProperties(c.creator, c.name)) return 1;
  return 0;
}

int KVOBrpScope::HasVisualPropertyByHolders() const {
  auto* body = _body ? dynamic_cast<KVOGeoBody*>(_body->GetImpl(0)) : nullptr;
  KVOSpecContainer* model = _feature->GetContainer();
  if (!body || !model) return -1;
  const auto* holders = model->FeaturesWithAttributes(std::string(KVOBrpObject::kAttributeFamily));
  if (!holders) return 0;
  const std::string prefix = KVOBrpObject::AttributeName("");
  for (unsigned id : *holders) {
    KVOSpecFeature* holder = model->Find(id);
    if (!holder) continue;
    for (const KVOSpecAttribute& a : holder->GetAttributes()) {
      int slots[6];
      if (a.name.compare(0, prefix.size(), prefix) || !KVOBrpObject::Read(&a, slots)) continue;
      // An attribute with neither slot 0 nor slot 4 above zero counts as holding no value.
      if (slots[0] <= 0 && slots[4] <= 0) continue;
      // The node holds a value: the scope does when its result shows a cell of that name from the holder.
      KVOListValKVOBaseUnknown_var cells;
      body->FindCells(a.name.c_str() + prefix.size(), cells);
      // Another feature may have made a cell of the same name, so the creator has to be the holder
      // itself.
      for (const KVOBaseUnknown_var& cell : cells)
        if (KVOBrpObject::CreatorOfCell(cell.get(), nullptr) == holder) return 1;
    }
  }
  return 0;
}

HRESULT KVOBrpScope::FindNodesAssociatedToObject(KVOBaseUnknown* cell, KVOListValKVOBaseUnknown_var& nodes) {
  const char* name = nullptr;
  KVOSpecFeature* creator = KVOBrpObject::CreatorOfCell(cell, &name);
  // Cells() has to run before Index(), which reads the list directly and would otherwise index an
  // empty one.
  if (!creator || Cells().empty()) return E_FAIL;
  if (_slots.empty()) Index();
  const size_t hash = Hash(creator, name), mask = _slots.size() - 1;
  for (size_t i = hash & mask; _slots[i]; i = (i + 1) & mask) {
    const Cell& c = _cells[_slots[i] - 1];
    if (c.hash != hash || c.creator != creator || std::strcmp(c.name, name)) continue;
    nodes.Append(KVOBaseUnknown_var(GetNode(static_cast<int>(_slots[i])).get()));
    return S_OK;
  }
  return E_FAIL;
}

KVOClassHandle<KVOBrpObject> KVOBrpScope::GetNode(int index) const {
  if (index < 1 || index > GetNbNodes()) return {};
  // A reference into the kept list, so the node made below stays there and later calls return the
  // same one.
  KVOClassHandle<KVOBrpObject>& node = _nodes[index - 1];
  if (!node) {
    const Cell& c = _cells[index - 1];
    node = KVOClassHandle<KVOBrpObject>(new KVOBrpObject(c.cell.get(), c.creator, c.name));
  }
  return node;
}
