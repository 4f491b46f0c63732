#include "KVOGofOrderingServices.h"

#include <algorithm>
#include <unordered_map>

#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

namespace {
void Append(KVOSpecFeature* f, std::vector<KVOSpecFeature*>& order) {
  for (KVOSpecFeature* child : f->GetChildren()) Append(child, order);
  order.push_back(f);
}

struct Move {
  const std::vector<KVOSpecFeature*>& moved;
  KVOSpecFeature* father;
  KVOSpecFeature* anchor;
  int position;
  bool IsMoved(KVOSpecFeature* f) const { return std::find(moved.begin(), moved.end(), f) != moved.end(); }
  bool IsBelowMoved(KVOSpecFeature* f) const {
    for (; f; f = f->GetFatherFeature())
      if (IsMoved(f)) return true;
    return false;
  }
};

// The history as it would be once the features moved.
void AppendMoved(KVOSpecFeature* f, const Move& m, std::vector<KVOSpecFeature*>& order) {
  std::vector<KVOSpecFeature*> children;
  for (KVOSpecFeature* c : f->GetChildren())
    if (!m.IsMoved(c)) children.push_back(c);
  if (f == m.father) {
    auto slot = std::find(children.begin(), children.end(), m.anchor);
    if (slot != children.end() && m.position == 0) ++slot;
    children.insert(slot, m.moved.begin(), m.moved.end());
  }
  for (KVOSpecFeature* c : children) {
    if (m.IsMoved(c)) {
      Append(c, order);
    } else {
      AppendMoved(c, m, order);
    }
  }
  order.push_back(f);
}

std::unordered_map<KVOSpecFeature*, size_t> Indices(const std::vector<KVOSpecFeature*>& order) {
  std::unordered_map<KVOSpecFeature*, size_t> indices;
  for (size_t i = 0; i < order.size(); ++i) indices[order[i]] = i;
  return indices;
}
}  // namespace

bool KVOGofOrderingServices::MoveKeepsOrder(const std::vector<KVOSpecFeature*>& moved, KVOSpecFeature* father,
                                            KVOSpecFeature* anchor, int position) {
  KVOSpecFeature* part = KVOMfModel::FindPart(father);
  if (!part || moved.empty()) return false;
  const Move m{moved, father, anchor, position};
  // Nothing goes below itself, and only features of the part's tree have a place in its history.
  if (m.IsBelowMoved(father)) return false;
  for (KVOSpecFeature* f : moved)
    if (!part->IsAncestorOf(f)) return false;
  const std::vector<KVOSpecFeature*> before = HistoryOf(part);
  std::vector<KVOSpecFeature*> after;
  AppendMoved(part, m, after);
  const auto was = Indices(before), is = Indices(after);
  // Only a reference the move turns round counts: a file may hold one out of order already.
  const auto turned = [&](KVOSpecFeature* a, KVOSpecFeature* b) {
    return (was.at(a) < was.at(b)) != (is.at(a) < is.at(b));
  };
  for (KVOSpecFeature* f : before) {
    const bool movedOne = m.IsBelowMoved(f);
    // Each reference is seen once, from the feature it points to.
    for (KVOSpecFeature* pointing : f->GetPointingFeatures())
      if (was.count(pointing) && m.IsBelowMoved(pointing) != movedOne && turned(pointing, f)) return false;
  }
  return true;
}

std::vector<KVOSpecFeature*> KVOGofOrderingServices::HistoryOf(KVOSpecFeature* part) {
  std::vector<KVOSpecFeature*> order;
  if (part) Append(part, order);
  return order;
}

HRESULT KVOGofOrderingServices::ComparePosition(KVOBaseUnknown* first, KVOBaseUnknown* second, int& order) {
  KVOSpecFeature* a = KVOSpecFeature::From(first);
  KVOSpecFeature* b = KVOSpecFeature::From(second);
  if (!a || !b) return E_INVALIDARG;
  KVOSpecFeature* part = KVOMfModel::FindPart(a);
  const auto inPart = [part](KVOSpecFeature* f) { return f == part || part->IsAncestorOf(f); };
  // A feature outside the part's tree (one not yet put under a father) has no place in its history.
  if (!part || part != KVOMfModel::FindPart(b) || !inPart(a) || !inPart(b)) return E_FAIL;
  if (a == b) {
    order = 0;
    return S_OK;
  }
  const std::vector<KVOSpecFeature*> history = HistoryOf(part);
  const auto at = [&](KVOSpecFeature* f) { return std::find(history.begin(), history.end(), f); };
  order = at(a) < at(b) ? -1 : 1;
  return S_OK;
}
