#pragma once
// What a pick on the path of a body or set applies to: the picked feature, the element whose show
// governs a picked piece of geometry, a father body for an internal one, or the product instance above
// another part of an assembly.
#include "KVOExtISelectShow.h"

class KVOMechToolSelectShow : public KVOExtISelectShow {
  KVO_DECLARE_CLASS
 public:
  // Null for an ordered set picked below anything but the part.
  KVOBaseUnknown* GetElement(KVOPathElement* path) override;

 private:
  // The pick lies in another part than the UI-active one: the element above the picked part decides.
  KVOBaseUnknown* ElementInOtherPart(KVOPathElement* path);
};
