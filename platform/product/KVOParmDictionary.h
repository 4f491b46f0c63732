#pragma once
// The knowledge types of parameters. A parameter's type is its late type; a type is a sort of another
// when it is that late type or one built on it.
#include "KVOCke.h"

class KVOParmDictionary {
 public:
  // The type of parameters whose value is a feature.
  static const char* FeatureType() { return "FeatureParameter"; }
  // False when either type is unknown.
  static KVOCke::Boolean IsaSortOf(const char* type, const char* of);
};
