#pragma once
// Vis properties that a graphic standard has an entry for.
#include "KVOEMechFeatVisProperties.h"

class KVO_EXPORT KVOEMechFeatStandardProperties : public KVOEMechFeatVisProperties {
  KVO_DECLARE_CLASS
 public:
  // 1 and a new name (new[]; the caller deletes it with delete[]) when the standard has an entry for
  // the object, 0 and no name otherwise.
  virtual int GetStandardPropertiesToApply(char*& name) = 0;

 protected:
  // A new array of 10 characters holding the name, as callers of GetStandardPropertiesToApply expect.
  static char* NewEntryName(const char* name);
};
