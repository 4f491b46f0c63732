/*
 * Checks and carries out the move of one child to another's place, and chooses between two ways by
 * whether the set is ordered. For an ordered set the two calls form a pair: CheckMove leaves a
 * prepared reorder object behind and MoveChild uses it up. For other sets both rely on the base
 * class alone.
 */
#include "KVOMechToolNavigObjectMove.h"

#include <algorithm>
#include <memory>

#include "KVOGofSetServices.h"
#include "KVOINavigateObject.h"
#include "KVOINavigateObjectMove.h"

KVO_IMPLEMENT_EXTENSION(KVOMechToolNavigObjectMove, DataExtension, KVOBaseUnknown, "HYXTool", "HybridBody",
                        "MechanicalSet")
KVO_TIE(KVOINavigateObjectMove, KVOMechToolNavigObjectMove)

namespace {
// After the target when moving down, before it when moving up.
int ReorderPosition(int from, int to) {
  // Moving from 2 to 5 gives 0 and from 5 to 2 gives 1. The check and the move must use the same
  // value, or the move would ask for a place that was not authorised.
  return to > from ? 0 : 1;
}
}  // namespace

KVOMechToolNavigObjectMove::KVOMechToolNavigObjectMove() = default;
KVOMechToolNavigObjectMove::~KVOMechToolNavigObjectMove() = default;

bool KVOMechToolNavigObjectMove::IsOrdered() {
  return KVOGofSetServices::IsAnOrderedSet(GetImpl(0), 0) == S_OK;
}

HRESULT KVOMechToolNavigObjectMove::CheckMove(int from, int to, KVOListValKVOBaseUnknown_var& children,
                                              KVOUnicodeString&) {
  // Runs first because it receives both indices before children[from] and children[to] are read
  // below.
  if (FAILED(KVOMechNavigObjectMove::CheckMove(from, to, children))) return E_INVALIDARG;
  if (!IsOrdered()) return S_OK;
  if (from == to) return S_OK;
  _reorder = std::make_unique<KVOGofReorderObject>();
  KVOListValKVOBaseUnknown_var moved;
  moved.Append(children[from]);
  KVOListValKVOBaseUnknown_var targets;
  if (SUCCEEDED(_reorder->SetObjectsToMove(moved)) &&
      SUCCEEDED(_reorder->ComputeAuthorizedTargets(ReorderPosition(from, to), targets)) &&
      std::any_of(targets.begin(), targets.end(),
                  [&](const KVOBaseUnknown_var& t) { return t && t->IsEqual(children[to].get()); }))
    return S_OK;
  // A refused check leaves no object behind, so a MoveChild that follows it fails instead of using
  // a half-prepared one.
  _reorder.reset();
  return E_FAIL;
}

HRESULT KVOMechToolNavigObjectMove::MoveChild(int from, int to, KVOListValKVOBaseUnknown_var& children) {
  if (FAILED(KVOMechNavigObjectMove::CheckMove(from, to, children))) return E_INVALIDARG;
  if (!IsOrdered()) return KVOMechNavigObjectMove::MoveChild(from, to, children);
  if (from == to) {
    _reorder.reset();
    return S_OK;
  }
  HRESULT rc = E_FAIL;
  if (_reorder) {
    rc = _reorder->SetDestination(children[to].get(), ReorderPosition(from, to), 0, 0);
    // Any answer other than S_OK, even another success code, counts as a failed move.
    if (SUCCEEDED(rc)) rc = _reorder->Move() == S_OK ? S_OK : E_FAIL;
  }
  _reorder.reset();
  // The caller's list is replaced by a fresh reading of the navigation, so it follows the new
  // order; it stays as it was if no list comes back.
  if (SUCCEEDED(rc)) {
    KVOINavigateObject_var navigation(GetImpl(0));
    std::unique_ptr<KVOListValKVOBaseUnknown_var> shown(navigation ? navigation->GetChildren() : nullptr);
    if (shown) children = *shown;
  }
  // Reached after a failed reorder as well, so the set is updated in both cases.
  UpdateElement(GetImpl(0));
  return rc;
}
