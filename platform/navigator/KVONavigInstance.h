#pragma once
// One place of an object in a specification tree: the object shown (the reference), the instance above
// and the instances below. An instance holds its children and its reference; its father holds it.
#include <vector>

#include "KVOHandle.h"
#include "KVOListValKVOUnicodeString.h"

class KVONavigInstance : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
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
  void AddChild(KVONavigInstance* child);
  void RemoveChildren();

  const KVOListValKVOUnicodeString& GetTexts() const { return _texts; }
  void SetTexts(const KVOListValKVOUnicodeString& texts) { _texts = texts; }
  // How often the node was redrawn since it was made.
  int GetRedrawCount() const { return _redraws; }
  void CountRedraw() { ++_redraws; }

 private:
  KVONavigInstance* _father = nullptr;
  KVOBaseUnknown_var _reference;
  std::vector<KVOClassHandle<KVONavigInstance>> _children;
  KVOListValKVOUnicodeString _texts;
  int _redraws = 0;
};
