#include "KVONavigInstance.h"

KVO_IMPLEMENT_CLASS(KVONavigInstance, Implementation, KVOBaseUnknown)

KVONavigInstance::KVONavigInstance(KVOBaseUnknown* reference) : _reference(reference) {}

KVONavigInstance::~KVONavigInstance() {
  RemoveChildren();
}

KVONavigInstance* KVONavigInstance::GetChild(int index) const {
  if (index < 1 || index > GetChildCount()) return nullptr;
  return _children[static_cast<std::size_t>(index - 1)].get();
}

void KVONavigInstance::AddChild(KVONavigInstance* child) {
  if (!child || child->_father) return;
  child->_father = this;
  _children.emplace_back(child);
}

void KVONavigInstance::RemoveChildren() {
  for (auto& child : _children) child->_father = nullptr;
  _children.clear();
}
