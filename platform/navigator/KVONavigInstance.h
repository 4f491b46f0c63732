#pragma once
// One place of an object in a specification tree: the object shown (the reference), the instance above
// and the instances below. An instance holds its children and its reference; its father holds it.
#include <vector>

#include "KVOHandle.h"
#include "KVOListValKVOUnicodeString.h"

class KVONavigInstance : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  using Children = std::vector<KVOClassHandle<KVONavigInstance>>;

  explicit KVONavigInstance(KVOBaseUnknown* reference);
  ~KVONavigInstance() override;
  KVONavigInstance(const KVONavigInstance&) = delete;
  KVONavigInstance& operator=(const KVONavigInstance&) = delete;

  // No reference added; null at the root.
  KVONavigInstance* GetFather() const { return _father; }
  KVOBaseUnknown* GetReference() const { return _reference.get(); }

  int GetChildCount() const { return static_cast<int>(_children.size()); }
  // From 1; null outside.
  KVONavigInstance* GetChild(int index) const;
  // Position from 1 among the father's children, or 0.
  int GetPosition(const KVONavigInstance* child) const;
  // Ignored for null and for an instance that has a father already.
  void AddChild(KVONavigInstance* child);
  // The children become these, in order (each without a father or a child here already); the former
  // children not among them lose their father and are handed back.
  Children ReplaceChildren(Children children);
  // Hands the children back, fatherless, and keeps none: a tree is let go level by level this way,
  // whatever its depth.
  Children TakeChildren();
  void RemoveChildren() { TakeChildren(); }

  const KVOListValKVOUnicodeString& GetTexts() const { return _texts; }
  void SetTexts(const KVOListValKVOUnicodeString& texts) { _texts = texts; }
  void SetTexts(KVOListValKVOUnicodeString&& texts) { _texts = std::move(texts); }
  // How often the node was redrawn since it was made.
  int GetRedrawCount() const { return _redraws; }
  void CountRedraw() { ++_redraws; }

 private:
  KVONavigInstance* _father = nullptr;
  KVOBaseUnknown_var _reference;
  Children _children;
  KVOListValKVOUnicodeString _texts;
  int _redraws = 0;
};
