#pragma once
// The features that an update still has to compute, by their place in the specification tree: below a
// feature (its aggregated elements) or above it (its parents). A null or empty type name takes every
// feature; otherwise a feature must answer the interface, or be a kind of the class, of that name.
#include "KVOListValKVOBaseUnknown_var.h"

class KVOMcoRelationsAnalyse {
 public:
  // Every feature under the part, in model order, that is not up to date.
  static KVOListValKVOBaseUnknown_var GetAllNotUpdatedChildren(KVOBaseUnknown* part, const char* typeName);
  // Every feature under the element, in model order, that is not up to date.
  static KVOListValKVOBaseUnknown_var GetNotUpdatedAggregatedElements(KVOBaseUnknown* element);
  // The fathers of the element, nearest first, that are not up to date.
  static KVOListValKVOBaseUnknown_var GetAllNotUpdatedParents(KVOBaseUnknown* element, const char* typeName);
};
