#include "KVOMfTopoServices.h"

#include <map>

#include "KVOBody.h"
#include "KVOBrpObject.h"
#include "KVOCell.h"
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
    int& d = domains.emplace(node->GetCreator(), -1).first->second;
    if (cell->GetDimension() > d) d = cell->GetDimension();
  }
  int low = -1;
  for (auto& [maker, d] : domains) {
    KVOIMf3DBehavior_var behaviour(static_cast<KVOISpecObject*>(maker));
    if (d == 2 && behaviour && behaviour->IsASolid() == S_OK) d = 3;
    if (low < 0 || d < low) low = d;
  }
  return low;
}

unsigned KVOMfTopoServices::GetTag(KVOBaseUnknown* cell) {
  KVOGeometry_var g(cell);
  return g ? g->GetPersistentTag() : 0;
}
