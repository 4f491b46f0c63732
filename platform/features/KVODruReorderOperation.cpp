/*
 * Moves features of one father to another place in the tree, in steps that _state keeps in order:
 * Start, the objects, a destination, Move, and finally End. Place decides whether a destination
 * can take the objects and turns it into a father and a child to go beside. SetDestination asks it
 * first and Move asks it again, since the model may have changed in between. Choosing objects anew
 * drops the destination, and an ended operation cannot be started again.
 */
#include "KVODruReorderOperation.h"

#include "KVOGofOrderingServices.h"
#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_CLASS(KVODruReorderOperation, Implementation, KVOBaseUnknown)

namespace {
KVOSpecFeature* Live(const KVOBaseUnknown_var& object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object.get());
  return f && !f->IsNull() ? f : nullptr;
}
}  // namespace

HRESULT KVODruReorderOperation::Start() {
  if (_state != State::New) return E_FAIL;
  _state = State::Started;
  return S_OK;
}

HRESULT KVODruReorderOperation::SetObjectsToMove(const KVOListValKVOBaseUnknown_var& objects) {
  if (_state != State::Started) return E_FAIL;
  _objects.clear();
  _destination = NULL_var;
  KVOSpecFeature* father = nullptr;
  for (int i = 1; i <= objects.Size(); ++i) {
    KVOSpecFeature* f = Live(objects[i]);
    // The first object sets the father that the others must share. One object that does not fit
    // clears those already taken, so a partial choice is never kept.
    if (!f || !f->GetFatherFeature() || (father && f->GetFatherFeature() != father) ||
        !KVOMfModel::FindPart(f)) {
      _objects.clear();
      return E_INVALIDARG;
    }
    father = f->GetFatherFeature();
    _objects.push_back(objects[i]);
  }
  // An empty list passes through the loop without complaint and is refused here.
  return _objects.empty() ? E_INVALIDARG : S_OK;
}

std::vector<KVOSpecFeature*> KVODruReorderOperation::Objects() const {
  std::vector<KVOSpecFeature*> objects;
  for (const KVOBaseUnknown_var& o : _objects)
    if (KVOSpecFeature* f = Live(o)) objects.push_back(f);
  return objects;
}

bool KVODruReorderOperation::Place(KVOSpecFeature* destination, int position, KVOSpecFeature*& father,
                                   KVOSpecFeature*& anchor) const {
  const std::vector<KVOSpecFeature*> objects = Objects();
  // Objects leaves out features that are no longer live, so a shorter list means that one has gone
  // since it was chosen. The move is then refused whole, not made for the rest.
  if (!destination || objects.empty() || objects.size() != _objects.size()) return false;
  if (KVOMfModel::FindPart(destination) != KVOMfModel::FindPart(objects.front())) return false;
  if (position == KVODruReorderInside) {
    father = destination;
    anchor = nullptr;
  } else if (position == KVODruReorderAfter || position == KVODruReorderBefore) {
    father = destination->GetFatherFeature();
    anchor = destination;
  } else {
    return false;
  }
  if (!KVOMfModel::IsContainerLike(father)) return false;
  for (KVOSpecFeature* f : objects) {
    // An object cannot go beside itself. For a move inside, anchor is null and matches none of
    // them.
    if (f == anchor) return false;
    if (f->IsSubTypeOf("MechanicalTool"_kind) && KVOMfModel::IsSet(father)) return false;
  }
  return KVOGofOrderingServices::MoveKeepsOrder(objects, father, anchor, position);
}

HRESULT KVODruReorderOperation::SetDestination(KVOBaseUnknown* destination, KVODruReorderPosition position) {
  if (_state != State::Started || _objects.empty()) return E_FAIL;
  KVOSpecFeature *father = nullptr, *anchor = nullptr;
  // The father and anchor found here serve only the check; Move works them out again from the
  // destination.
  if (!Place(KVOSpecFeature::From(destination), position, father, anchor)) return E_INVALIDARG;
  _destination = destination;
  _position = position;
  return S_OK;
}

HRESULT KVODruReorderOperation::Move() {
  if (_state != State::Started) return E_FAIL;
  KVOSpecFeature* destination = Live(_destination);
  _destination = NULL_var;
  KVOSpecFeature *father = nullptr, *anchor = nullptr;
  if (!Place(destination, _position, father, anchor)) return E_FAIL;
  // Each object goes right after the one placed before it, the first at the destination; moves are
  // reported, and what hears them may change this operation, so it works on copies.
  const std::vector<KVOBaseUnknown_var> held = _objects;
  const std::vector<KVOSpecFeature*> objects = Objects();
  // A move inside has no anchor; its first object goes behind the last child, hence the side
  // after.
  int side = anchor ? _position : KVODruReorderAfter;
  for (KVOSpecFeature* f : objects) {
    // Positions count from 1; with no anchor the object goes after the last child.
    const int anchorAt = anchor ? father->GetPosition(static_cast<KVOISpecObject*>(anchor))
                                : static_cast<int>(father->GetChildren().size());
    // Two objects from another father going before the second child: anchorAt is 2, so the first
    // goes to 2. It then becomes the anchor with the side after, and the second goes to 2 + 1 = 3.
    const int at = side == KVODruReorderAfter ? anchorAt + 1 : anchorAt;
    KVOISpecObject* child = static_cast<KVOISpecObject*>(f);
    HRESULT moved = E_FAIL;
    if (f->GetFatherFeature() == father) {
      moved = father->SetPosition(child, at);
    } else if (KVOSpecFeature* from = f->GetFatherFeature()) {
      // Read before the child is taken out, as it is needed to put it back if the new father
      // refuses it.
      const int was = from->GetPosition(child);
      if (SUCCEEDED(from->RemoveChild(child))) {
        moved = father->AddChild(child, at);
        // A feature never stays out of the tree: it goes back where it was.
        if (FAILED(moved)) from->AddChild(child, was);
      }
    }
    // The run ends at the first failure; objects moved before it stay at their new place.
    if (FAILED(moved)) return E_FAIL;
    anchor = f;
    side = KVODruReorderAfter;
  }
  return S_OK;
}

HRESULT KVODruReorderOperation::End() {
  if (_state != State::Started) return E_FAIL;
  _state = State::Ended;
  // The references are let go here, not only when the operation itself is destroyed.
  _objects.clear();
  _destination = NULL_var;
  return S_OK;
}

// The options test no state: they can be set and read before Start and after End as well.
HRESULT KVODruReorderOperation::SetFirstOption(int value) {
  _options[0] = value;
  return S_OK;
}

HRESULT KVODruReorderOperation::SetSecondOption(int value) {
  _options[1] = value;
  return S_OK;
}

HRESULT KVODruReorderOperation::GetOptions(int& first, int& second) {
  first = _options[0];
  second = _options[1];
  return S_OK;
}
