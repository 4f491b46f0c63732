/*
 * Gathers the cells of a body and of the bodies below it, and answers lookups by name, dimension
 * and box from the result. CollectCells does the walk and keeps its list and name index, which the
 * other methods go through. Both hold plain pointers and positions, so they are good only until
 * the body or its container changes.
 */
#include "KVOGeoBody.h"

#include <algorithm>
#include <unordered_set>

#include "KVOGeoCell.h"
#include "KVOGeoContainer.h"

KVO_IMPLEMENT_CLASS(KVOGeoBody, Implementation, KVOBaseUnknown)

const std::vector<KVOGeoCell*>& KVOGeoBody::CollectCells() const {
  KVOGeoContainer* factory = GetFactory();
  if (!factory) {
    _collectedCells.clear();
    _byName.clear();
    _collected = false;
    return _collectedCells;
  }
  // The generation moves when objects come or go, so an equal one means the kept cell pointers
  // still stand.
  if (_collected && _collectedGeneration == factory->GetGeneration()) return _collectedCells;
  std::vector<KVOGeoCell*>& out = _collectedCells;
  out.clear();
  _byName.clear();
  std::unordered_set<unsigned> seenBodies, seenCells;
  // Post-order over the bases without recursion: deep chains of features are common.
  struct Step {
    const KVOGeoBody* body;
    size_t next;
  };
  std::vector<Step> stack{{this, 0}};
  // The body counts as seen from the start, so bases that lead back to it cannot loop.
  seenBodies.insert(GetTag());
  while (!stack.empty()) {
    Step& s = stack.back();
    if (s.next < s.body->_bases.size()) {
      unsigned tag = s.body->_bases[s.next++];
      auto* base = dynamic_cast<KVOGeoBody*>(factory->Find(tag));
      // The push may move the stack's storage and leave s dangling, so nothing touches s before
      // the next round.
      if (base && seenBodies.insert(tag).second) stack.push_back({base, 0});
      continue;
    }
    for (unsigned tag : s.body->_cells)
      if (auto* cell = dynamic_cast<KVOGeoCell*>(factory->Find(tag)))
        if (seenCells.insert(tag).second) out.push_back(cell);
    stack.pop_back();
  }
  // Cells named A, B, A give A the positions 0 and 2.
  for (size_t i = 0; i < out.size(); ++i) _byName.emplace(out[i]->GetCellName(), i);
  _collected = true;
  _collectedGeneration = factory->GetGeneration();
  return out;
}

void KVOGeoBody::FindCells(const char* name, KVOListValKVOBaseUnknown_var& cells) const {
  if (!name) return;
  const std::vector<KVOGeoCell*>& all = CollectCells();
  auto [from, to] = _byName.equal_range(name);
  std::vector<size_t> positions;
  for (auto it = from; it != to; ++it) positions.push_back(it->second);
  // Entries of equal name come out of the map in no set order; sorting the positions restores the
  // body's order.
  std::sort(positions.begin(), positions.end());
  for (size_t p : positions) cells.Append(KVOBaseUnknown_var(static_cast<KVOCell*>(all[p])));
}

HRESULT KVOGeoBody::GetBoundingBox(KVOMathBox& box) {
  const std::vector<KVOGeoCell*> cells = CollectCells();  // a copy: the boxes may add objects
  for (KVOGeoCell* c : cells) c->GetBoundingBox(box);
  return S_OK;
}

HRESULT KVOGeoBody::GetAllCells(KVOListValKVOBaseUnknown_var& cells, int dimension) {
  for (KVOGeoCell* c : CollectCells())
    if (dimension < 0 || c->GetDimension() == dimension)
      cells.Append(KVOBaseUnknown_var(static_cast<KVOCell*>(c)));
  return S_OK;
}

KVOBaseUnknown_var KVOGeoBody::FindCell(const char* name) {
  KVOListValKVOBaseUnknown_var cells;
  FindCells(name, cells);
  // The list counts from 1, so this is the first match.
  return cells.Size() ? cells[1] : NULL_var;
}

int KVOGeoBody::GetLowDimension() {
  // Stays -1 for a body without cells.
  int low = -1;
  for (KVOGeoCell* c : CollectCells())
    if (low < 0 || c->GetDimension() < low) low = c->GetDimension();
  return low;
}
