/*
 * Keeps both directions of the tree in step: a child gets its _father as it enters _children and
 * loses it as it leaves. The father link is a plain pointer, cleared before a child can outlive
 * its father. An instance that already has a father is refused, so it stays in one place.
 */
#include "KVONavigInstance.h"

#include <algorithm>

KVO_IMPLEMENT_CLASS(KVONavigInstance, Implementation, KVOBaseUnknown)

KVONavigInstance::KVONavigInstance(KVOBaseUnknown* reference) : _reference(reference) {}

KVONavigInstance::~KVONavigInstance() {
  // Level by level: a deep tree must not go down the stack one frame per level. A child held elsewhere
  // too keeps its own children.
  Children level = TakeChildren();
  while (!level.empty()) {
    Children next;
    for (auto& child : level) {
      if (child->GetRefCount() != 1) continue;
      // Only level still holds this child, so it dies at the move below; emptied first, its own
      // destructor has nothing to walk.
      Children below = child->TakeChildren();
      next.insert(next.end(), std::make_move_iterator(below.begin()), std::make_move_iterator(below.end()));
    }
    level = std::move(next);
  }
}

KVONavigInstance* KVONavigInstance::GetChild(int index) const {
  if (index < 1 || index > GetChildCount()) return nullptr;
  return _children[static_cast<std::size_t>(index - 1)].get();
}

int KVONavigInstance::GetPosition(const KVONavigInstance* child) const {
  auto it =
      std::find_if(_children.begin(), _children.end(), [child](const auto& c) { return c.get() == child; });
  return it == _children.end() ? 0 : static_cast<int>(it - _children.begin()) + 1;
}

void KVONavigInstance::AddChild(KVONavigInstance* child) {
  if (!child || child->_father) return;
  child->_father = this;
  _children.emplace_back(child);
}

KVONavigInstance::Children KVONavigInstance::ReplaceChildren(Children children) {
  Children former;
  former.swap(_children);
  for (auto& c : former) c->_father = nullptr;
  // Former children, unlinked above, pass this test again; a duplicate fails it.
  for (auto& c : children)
    if (c && !c->_father) {
      c->_father = this;
      _children.push_back(std::move(c));
    }
  // Kept children got their father back above: replacing A, B with B, C leaves A alone in former.
  std::erase_if(former, [this](const auto& c) { return c->_father == this; });
  return former;
}

KVONavigInstance::Children KVONavigInstance::TakeChildren() {
  Children former;
  former.swap(_children);
  for (auto& c : former) c->_father = nullptr;
  return former;
}
