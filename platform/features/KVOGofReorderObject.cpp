#include "KVOGofReorderObject.h"

#include <algorithm>

#include "KVOSpecFeature.h"

namespace {
KVOSpecFeature* FeatureOf(const KVOBaseUnknown_var& object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object.get());
  return f && !f->IsNull() ? f : nullptr;
}

bool RefersTo(const KVOSpecFeature* from, const KVOSpecFeature* to) {
  const std::vector<KVOSpecFeature*>& pointing = to->GetPointingFeatures();
  return std::find(pointing.begin(), pointing.end(), from) != pointing.end();
}
}  // namespace

HRESULT KVOGofReorderObject::SetObjectsToMove(const KVOListValKVOBaseUnknown_var& objects) {
  _objects.clear();
  _target = NULL_var;
  KVOSpecFeature* father = nullptr;
  for (int i = 1; i <= objects.Size(); ++i) {
    KVOSpecFeature* f = FeatureOf(objects[i]);
    if (!f || !f->GetFatherFeature() || (father && f->GetFatherFeature() != father)) {
      _objects.clear();
      return E_INVALIDARG;
    }
    father = f->GetFatherFeature();
    _objects.push_back(objects[i]);
  }
  return _objects.empty() ? E_INVALIDARG : S_OK;
}

bool KVOGofReorderObject::ModelAllows(KVOSpecFeature* object, KVOSpecFeature* target, int position) const {
  // The children in model order without the objects to move; the objects go in at the slot.
  std::vector<KVOSpecFeature*> order;
  for (KVOSpecFeature* c : object->GetFatherFeature()->GetChildren())
    if (std::none_of(_objects.begin(), _objects.end(),
                     [&](const KVOBaseUnknown_var& o) { return FeatureOf(o) == c; }))
      order.push_back(c);
  const auto at = std::find(order.begin(), order.end(), target);
  const auto slot = position == 0 ? at + 1 : at;
  for (auto it = order.begin(); it != order.end(); ++it) {
    const bool before = it < slot;
    if (!before && RefersTo(object, *it)) return false;  // an input would come after the object
    if (before && RefersTo(*it, object)) return false;   // a user would come before it
  }
  return true;
}

bool KVOGofReorderObject::Authorised(KVOSpecFeature* target, int position) const {
  if (!target || _objects.empty() || (position != 0 && position != 1)) return false;
  KVOSpecFeature* first = FeatureOf(_objects.front());
  if (!first || target->GetFatherFeature() != first->GetFatherFeature()) return false;
  for (const KVOBaseUnknown_var& o : _objects) {
    KVOSpecFeature* f = FeatureOf(o);
    if (!f || f == target || f->GetFatherFeature() != first->GetFatherFeature()) return false;
    if (!(_rule ? _rule(f, target, position) : ModelAllows(f, target, position))) return false;
  }
  return true;
}

HRESULT KVOGofReorderObject::ComputeAuthorizedTargets(int position, KVOListValKVOBaseUnknown_var& targets) {
  if (_objects.empty() || (position != 0 && position != 1)) return E_INVALIDARG;
  KVOSpecFeature* first = FeatureOf(_objects.front());
  if (!first) return E_INVALIDARG;
  // A copy: a target rule may call out to code that changes the children.
  const std::vector<KVOSpecFeature*> children = first->GetFatherFeature()->GetChildren();
  for (KVOSpecFeature* c : children)
    if (Authorised(c, position)) targets.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(c)));
  return S_OK;
}

HRESULT KVOGofReorderObject::SetDestination(KVOBaseUnknown* target, int position, int, int) {
  if (!Authorised(KVOSpecFeature::From(target), position)) return E_INVALIDARG;
  _target = target;
  _position = position;
  return S_OK;
}

HRESULT KVOGofReorderObject::Move() {
  KVOSpecFeature* target = FeatureOf(_target);
  if (!target || !Authorised(target, _position)) return E_FAIL;
  KVOSpecFeature* father = target->GetFatherFeature();
  // Each object goes right after the one placed before it, the first beside the target; positions
  // count with the child still in the list (KVOIDescendants).
  // A copy: each move is reported, and what hears it may change this object.
  const std::vector<KVOBaseUnknown_var> objects = _objects;
  KVOSpecFeature* anchor = target;
  int side = _position;
  for (const KVOBaseUnknown_var& o : objects) {
    KVOSpecFeature* f = FeatureOf(o);
    const int anchorAt = father->GetPosition(anchor);
    if (!f || FAILED(father->SetPosition(f, side == 0 ? anchorAt + 1 : anchorAt))) return E_FAIL;
    anchor = f;
    side = 0;
  }
  _target = NULL_var;
  return S_OK;
}
