#pragma once
// The visualisation hierarchy of features: their direct children, the feature under which they are
// shown (transparent fathers are passed over, a feature directly in an ordered set is shown under the
// outermost shape body) and their father for that purpose.
#include "KVOIVisuHierarchy.h"
#include "KVOListValKVOISpecObject_var.h"

class KVOMechFeatHierarchy : public KVOIVisuHierarchy {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOMechFeatHierarchy, KVOBaseUnknown, KVOIVisuHierarchy)
 public:
  // What a father hands to the level above.
  enum FatherKind { Ordinary = 0, Transparent = 1, Pattern = 2 };

  HRESULT GetChildren(KVOPrtSpecObjectIterator*& children) override;
  HRESULT GetVisuParent(KVOPrtSpecObjectIterator*& parent) override;
  KVOISpecObject* GetFather() override;

  // Transparent: a user feature, a "HYXSplit" or a "HYXTrim"; pattern: a "UserPattern".
  static int GetFatherKind(KVOBaseUnknown* father);
  // Replaces list by the children a transparent or pattern father hands up; E_FAIL for an ordinary
  // father, one without the interface it needs, or none to hand.
  static HRESULT GetChildrenForFatherKind(KVOBaseUnknown* father, KVOListValKVOISpecObject_var& list);

 protected:
  // The feature's direct children, false when it has no descendants.
  bool DirectChildren(KVOListValKVOISpecObject_var& children);
  // Null for a feature that is no spec object or has no father.
  KVOISpecObject* SpecFather();
  // Hands the list over to a new iterator for the caller.
  static HRESULT Answer(KVOListValKVOISpecObject_var* list, KVOPrtSpecObjectIterator*& children);
};
