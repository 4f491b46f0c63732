#pragma once
// The stored path of a member of a selection set, with whether it still reaches what is displayed. It
// is made for an early specification (null when there is none) and filled element by element.
#include "KVOIEarlySpec.h"
#include "KVOPathElement.h"

class KVOSelectionSetPath : public KVOPathElement {
  KVO_DECLARE_CLASS
 public:
  explicit KVOSelectionSetPath(const KVOIEarlySpec_var& spec = KVOIEarlySpec_var());
  KVOSelectionSetPath(const KVOSelectionSetPath& other);
  ~KVOSelectionSetPath() override;

  KVOPathElement* Clone() const override;

  // 1 valid, 0 not; a new path is valid.
  void SetValidity(int valid) { _valid = valid != 0; }
  int GetValidity() const { return _valid ? 1 : 0; }
  // 1 while the path reaches nothing (it holds no element).
  int IsNull() override { return IsEmpty(); }
  KVOIEarlySpec* GetEarlySpec() const { return _spec.get(); }

 private:
  KVOIEarlySpec_var _spec;
  bool _valid = true;
};
