#pragma once
// Who owns the vis properties of a B-Rep cell: the owner type (1 the face's own feature with a global
// owner beside it, 2 a shape feature that holds both), the feature for the face's properties and the
// feature for the global ones. Filled by whoever decides; empty at construction.
#include "KVOISpecObject.h"

enum KVOGofBehaviorType { KVOGofNoBehavior = 0, KVOGofFaceAndGlobalOwners = 1, KVOGofShapeOwner = 2 };

class KVOGofVisPropOwner {
 public:
  int GetOwnerType() const { return _type; }
  void SetOwnerType(int type) { _type = type; }
  KVOISpecObject_var GetOwnerForFaceVisProperties() const { return _face; }
  void SetOwnerForFaceVisProperties(KVOBaseUnknown* feature) { _face = feature; }
  // A shape feature that owns a face holds the global properties too.
  KVOISpecObject_var GetOwnerForGlobalVisProperties() const {
    return _global || _type != KVOGofShapeOwner ? _global : _face;
  }
  void SetOwnerForGlobalVisProperties(KVOBaseUnknown* feature) { _global = feature; }

 private:
  int _type = KVOGofNoBehavior;
  KVOISpecObject_var _face, _global;
};
