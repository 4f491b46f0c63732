#pragma once
// What copy, cut and delete rules ask of the modeler about the objects a command acts on.
#include "KVOListValKVOBaseUnknown_var.h"

class KVOMfCCPServices {
 public:
  // The features the objects stand for, in their order, each once: a feature itself, the feature behind
  // a B-Rep access, the leaf of a path taken the same way. Objects that stand for no feature are left
  // out.
  static void ConvertListToFeatures(const KVOListValKVOBaseUnknown_var& objects,
                                    KVOListValKVOBaseUnknown_var& features);
  // Whether a feature aggregated under owner may not be deleted on its own: so when owner builds on it
  // (one of owner's attributes designates it); an element only placed under owner may go.
  static bool RefuseDeleteOnAggregatedGeom(KVOBaseUnknown* feature, KVOBaseUnknown* owner);
};
