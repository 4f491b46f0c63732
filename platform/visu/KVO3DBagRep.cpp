#include "KVO3DBagRep.h"

KVO_IMPLEMENT_CLASS(KVO3DBagRep, Implementation, KVO3DRep)

KVO3DBagRep::KVO3DBagRep() = default;

KVO3DBagRep::KVO3DBagRep(float scale) : _scale(scale) {}

KVO3DBagRep::~KVO3DBagRep() {
  // Only reached with no parent left (they hold us); the children go with us.
  KVOListPtrKVORep children;
  std::swap(children, _children);
  for (KVORep* child : children) {
    child->DetachFrom(this);
    child->Release();
  }
}

bool KVO3DBagRep::IsAncestorOrSelf(KVORep* rep) const {
  if (rep == this) return true;
  for (int i = 0; i < GetNbParents(); ++i) {
    auto* parent = dynamic_cast<KVO3DBagRep*>(GetRepParents(i));
    if (parent && parent->IsAncestorOrSelf(rep)) return true;
  }
  return false;
}

HRESULT KVO3DBagRep::AddChild(KVORep* child) {
  // A cycle would keep the graph alive for ever and make every walk endless.
  if (!child || IsAncestorOrSelf(child)) return E_INVALIDARG;
  child->AddRef();  // the bag's reference, given up by RemoveChild and Destroy
  _children.Append(child);
  child->AttachTo(this);
  return S_OK;
}

HRESULT KVO3DBagRep::RemoveChild(KVORep* child) {
  int at = child ? _children.Locate(child) : 0;
  if (at <= 0) return E_FAIL;
  _children.RemovePosition(at);
  child->DetachFrom(this);
  ReleaseFromParent(child);
  return S_OK;
}

void KVO3DBagRep::Empty() {
  // Last to first, each as RemoveChild lets it go, without searching for it.
  while (_children.Size() > 0) {
    KVORep* child = _children[_children.Size()];
    _children.RemovePosition(_children.Size());
    child->DetachFrom(this);
    ReleaseFromParent(child);
  }
}

void KVO3DBagRep::Destroy() {
  AddRef();
  KVOListPtrKVORep children;
  std::swap(children, _children);
  for (KVORep* child : children) {
    child->DetachFrom(this);
    child->Release();
  }
  KVORep::Destroy();
  Release();
}
