/*
 * Answers topology questions from the cells a body lists. The lowest dimension comes from grouping
 * cells by the feature that made them. Contact between cells is judged by bounding boxes alone:
 * LiesOn tests whether one box is contained in another, and GetCommonEdge and GetBoundedCells
 * apply it to the cells of a body, which MadeIn finds when the caller gives none.
 */
#include "KVOMfTopoServices.h"

#include <map>

#include "KVOBody.h"
#include "KVOBrpObject.h"
#include "KVOCell.h"
#include "KVOGeoCell.h"
#include "KVOGeoContainer.h"
#include "KVOIMf3DBehavior.h"
#include "KVOMfResultExt.h"
#include "KVOSpecFeature.h"

int KVOMfTopoServices::GetLowDimension(KVOBaseUnknown* body) {
  KVOBody_var b(KVOMfResultExt::BodyOf(body));
  if (!b) return -1;
  KVOListValKVOBaseUnknown_var cells;
  b->GetAllCells(cells, -1);
  // Each feature that gave cells gives one domain: a volume when it is a solid that gave faces,
  // else of the highest dimension of its cells. A box's vertices do not make it a set of points.
  std::map<KVOSpecFeature*, int> domains;
  for (int i = 1; i <= cells.Size(); ++i) {
    KVOCell_var cell(cells[i]);
    KVOClassHandle<KVOBrpObject> node = KVOBrpObject::OfCell(cells[i].get());
    if (!cell || !node) continue;
    // Starting at -1 lets a maker's first cell set its dimension; emplace leaves an existing entry
    // alone, so the maximum so far is kept.
    int& d = domains.emplace(node->GetCreator(), -1).first->second;
    if (cell->GetDimension() > d) d = cell->GetDimension();
  }
  int low = -1;
  for (auto& [maker, d] : domains) {
    KVOIMf3DBehavior_var behaviour(static_cast<KVOISpecObject*>(maker));
    // A solid is raised to 3 when its cells reach faces; one that gave just edges stays at 1. A
    // body holding a box and a separate point has domains 3 and 0, so the answer is 0.
    if (d == 2 && behaviour && behaviour->IsASolid() == S_OK) d = 3;
    if (low < 0 || d < low) low = d;
  }
  return low;
}

unsigned KVOMfTopoServices::GetTag(KVOBaseUnknown* cell) {
  KVOGeometry_var g(cell);
  return g ? g->GetPersistentTag() : 0;
}

namespace {
// The body a stand-in cell was made in, while its container lives.
KVOBody_var MadeIn(KVOCell* cell) {
  auto* own = dynamic_cast<KVOGeoCell*>(cell->GetImpl(0));
  KVOGeoContainer* container = own ? own->GetFactory() : nullptr;
  return container ? KVOBody_var(container->Find(own->GetBodyTag())) : NULL_var;
}

bool LiesOn(const KVOMathBox& inner, const KVOMathBox& outer) {
  // Absorbs rounding: an edge ending at 10.0000000001 still lies on a face ending at 10.
  constexpr double tolerance = 1e-9;
  const KVOMathPoint el = inner.GetLow(), eh = inner.GetHigh(), fl = outer.GetLow(), fh = outer.GetHigh();
  return !inner.IsEmpty() && !outer.IsEmpty() && el.x >= fl.x - tolerance && el.y >= fl.y - tolerance &&
         el.z >= fl.z - tolerance && eh.x <= fh.x + tolerance && eh.y <= fh.y + tolerance &&
         eh.z <= fh.z + tolerance;
}
}  // namespace

KVOCell_var KVOMfTopoServices::GetCommonEdge(KVOFace* first, KVOFace* second, KVOBaseUnknown* body) {
  if (!first || !second || KVOIdentityOf(first) == KVOIdentityOf(second)) return NULL_var;
  KVOMathBox a, b;
  first->GetBoundingBox(a);
  second->GetBoundingBox(b);
  // A body given by the caller is searched alone; otherwise the first face's body is tried, then
  // the second's.
  const KVOBody_var bodies[] = {body ? KVOBody_var(body) : MadeIn(first), body ? NULL_var : MadeIn(second)};
  for (const KVOBody_var& in : bodies) {
    KVOListValKVOBaseUnknown_var edges;
    if (!in || FAILED(in->GetAllCells(edges, 1))) continue;
    for (int i = 1; i <= edges.Size(); ++i) {
      KVOCell_var edge(edges[i]);
      KVOMathBox e;
      if (edge && SUCCEEDED(edge->GetBoundingBox(e)) && LiesOn(e, a) && LiesOn(e, b)) return edge;
    }
  }
  return NULL_var;
}

void KVOMfTopoServices::GetBoundedCells(KVOCell* cell, KVOListValKVOBaseUnknown_var& bounded) {
  KVOBody_var in(cell ? MadeIn(cell) : NULL_var);
  KVOListValKVOBaseUnknown_var above;
  // The test of the body comes first because it also covers a null cell, which must not be
  // dereferenced after it. A face has dimension 2 and nothing above it to look up.
  if (!in || cell->GetDimension() >= 2 || FAILED(in->GetAllCells(above, cell->GetDimension() + 1))) return;
  KVOMathBox own;
  cell->GetBoundingBox(own);
  for (int i = 1; i <= above.Size(); ++i) {
    KVOCell_var other(above[i]);
    KVOMathBox box;
    if (other && SUCCEEDED(other->GetBoundingBox(box)) && LiesOn(own, box)) bounded.Append(above[i]);
  }
}
