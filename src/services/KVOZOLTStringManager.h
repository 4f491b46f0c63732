/*
 * Returns string literals, so the pointers stay valid for the whole run and must not be freed or
 * written to by the caller.
 */
#pragma once
// Keys of the grouping nodes of the specification tree.
#include "KVOInterface.h"

class KVO_EXPORT KVOZOLTStringManager {
 public:
  static const char* ExternalViews() { return "ExternalViews"; }
  static const char* Parameters() { return "Parameters"; }
  static const char* ReferenceElements() { return "ReferenceElements"; }
  static const char* Constraints() { return "Constraints"; }
  static const char* AxisSystem() { return "AxisSystem"; }
  static const char* Publication() { return "Publication"; }
};
