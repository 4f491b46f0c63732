#include "KVOGeoBody.h"

#include <cstring>
#include <unordered_set>

#include "KVOGeoCell.h"
#include "KVOGeoContainer.h"

KVO_IMPLEMENT_CLASS(KVOGeoBody, Implementation, KVOBaseUnknown)

std::vector<KVOGeoCell*> KVOGeoBody::CollectCells() const {
  std::vector<KVOGeoCell*> out;
  KVOGeoContainer* factory = GetFactory();
  if (!factory) return out;
  std::unordered_set<unsigned> seenBodies, seenCells;
  // Post-order over the bases without recursion: deep chains of features are common.
  struct Step {
    const KVOGeoBody* body;
    size_t next;
  };
  std::vector<Step> stack{{this, 0}};
  seenBodies.insert(GetTag());
  while (!stack.empty()) {
    Step& s = stack.back();
    if (s.next < s.body->_bases.size()) {
      unsigned tag = s.body->_bases[s.next++];
      auto* base = dynamic_cast<KVOGeoBody*>(factory->Find(tag));
      if (base && seenBodies.insert(tag).second) stack.push_back({base, 0});
      continue;
    }
    for (unsigned tag : s.body->_cells)
      if (auto* cell = dynamic_cast<KVOGeoCell*>(factory->Find(tag)))
        if (seenCells.insert(tag).second) out.push_back(cell);
    stack.pop_back();
  }
  return out;
}

HRESULT KVOGeoBody::GetBoundingBox(KVOMathBox& box) {
  for (KVOGeoCell* c : CollectCells()) c->GetBoundingBox(box);
  return S_OK;
}

HRESULT KVOGeoBody::GetAllCells(KVOListValKVOBaseUnknown_var& cells, int dimension) {
  for (KVOGeoCell* c : CollectCells())
    if (dimension < 0 || c->GetDimension() == dimension)
      cells.Append(KVOBaseUnknown_var(static_cast<KVOCell*>(c)));
  return S_OK;
}

KVOBaseUnknown_var KVOGeoBody::FindCell(const char* name) {
  if (!name) return NULL_var;
  for (KVOGeoCell* c : CollectCells())
    if (!std::strcmp(c->GetCellName(), name)) return KVOBaseUnknown_var(static_cast<KVOCell*>(c));
  return NULL_var;
}

int KVOGeoBody::GetLowDimension() {
  int low = -1;
  for (KVOGeoCell* c : CollectCells())
    if (low < 0 || c->GetDimension() < low) low = c->GetDimension();
  return low;
}
