#pragma once
// A group of reps with a placement. The bag holds a reference on each child.
#include "KVO3DRep.h"
#include "KVO4x4Matrix.h"

class KVO3DBagRep : public KVO3DRep {
  KVO_DECLARE_CLASS
 public:
  KVO3DBagRep();
  explicit KVO3DBagRep(float scale);
  ~KVO3DBagRep() override;

  const KVOListPtrKVORep* GetChildren() const override { return &_children; }
  // Appends at the end (a rep may sit in the same bag once per call); E_INVALIDARG for null, itself or
  // one of its own ancestors.
  HRESULT AddChild(KVORep* child);
  // The first occurrence; the child is not destroyed. E_FAIL when it is not a child.
  HRESULT RemoveChild(KVORep* child);
  HRESULT RemoveChildren(KVORep* child) { return RemoveChild(child); }
  // Removes every child without destroying them.
  void Empty();
  // Lets every child go, detaches from the parents and marks the bag dead.
  void Destroy() override;

  void SetMatrix(const KVO4x4Matrix& matrix) { _matrix = matrix; }
  const KVO4x4Matrix& GetMatrix() const { return _matrix; }
  float GetScale() const { return _scale; }

 protected:
  KVO4x4Matrix GetChildPlacement() const override { return _matrix; }

 private:
  bool IsAncestorOrSelf(KVORep* rep) const;

  KVOListPtrKVORep _children;
  KVO4x4Matrix _matrix;
  float _scale = 1.0f;
};
