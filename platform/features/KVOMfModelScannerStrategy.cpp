/*
 * Flattens the part's tree into a list in the constructor, then moves a position over that list.
 * Next and Previous go through SetPosition, which keeps the position between 0 and the list size.
 * Later insertions in the part do not appear in an existing scan.
 */
#include "KVOMfModelScannerStrategy.h"

#include <vector>

#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

KVOMfModelScannerStrategy::KVOMfModelScannerStrategy(KVOBaseUnknown* part) {
  KVOSpecFeature* p = KVOSpecFeature::From(part);
  if (!p || !p->IsAKindOf("MechanicalPart"_kind)) return;
  // Depth first without recursion through the part's bodies and sets. A feature holding a body (the
  // operand of a boolean operation) comes after that body's features, as it computes after them.
  struct Step {
    KVOSpecFeature* feature;
    bool expanded;
  };
  std::vector<Step> stack;
  for (auto it = p->GetChildren().rbegin(); it != p->GetChildren().rend(); ++it)
    if (KVOMfModel::IsContainerLike(*it)) stack.push_back({*it, false});
  while (!stack.empty()) {
    // Copied rather than referenced, because pop_back and the pushes below would invalidate a
    // reference into the stack.
    Step step = stack.back();
    stack.pop_back();
    const bool container = KVOMfModel::IsContainerLike(step.feature);
    if (!container && step.expanded) {
      _features.Append(KVOISpecObject_var(static_cast<KVOISpecObject*>(step.feature)));
      continue;
    }
    // Pushed back below its bodies, so it is listed when they are done. For a body holding Pad,
    // Add (which holds a body with Pocket) and Fillet, the list is Pad, Pocket, Add, Fillet.
    if (!container) stack.push_back({step.feature, true});
    const auto& children = step.feature->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (container || KVOMfModel::IsContainerLike(*it)) stack.push_back({*it, false});
  }
}

KVOISpecObject_var KVOMfModelScannerStrategy::Current() const {
  return _position > 0 ? _features[_position] : KVOISpecObject_var();
}

HRESULT KVOMfModelScannerStrategy::SetPosition(int position) {
  if (position < 0 || position > _features.Size()) return E_INVALIDARG;
  _position = position;
  return S_OK;
}

HRESULT KVOMfModelScannerStrategy::Next() {
  return _position < _features.Size() ? SetPosition(_position + 1) : E_FAIL;
}

HRESULT KVOMfModelScannerStrategy::Previous() {
  return _position > 0 ? SetPosition(_position - 1) : E_FAIL;
}
