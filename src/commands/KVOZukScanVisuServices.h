#pragma once
// What a history scan and the update's error tree ask of a feature: the features it contains, shown
// and highlighted with it.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVO_EXPORT KVOZukScanVisuServices {
 public:
  // A new list the caller deletes, or null: a private set's tree children; nothing for another body or
  // set; else the contextual features below the object (flag as GetContextualFeatures takes it), then
  // the mechanical features inside a split, ridge or trim (not their parameters or ghosts), the curve a
  // parallel curve follows, or a sketch's outputs.
  static KVOListValKVOBaseUnknown_var* GetContainedFeatures(const KVOBaseUnknown_var& object, int flag);

 private:
  // The object's tree children built on outside geometry, each after its own such children unless bit
  // 0 of flag is set; a new list, or null when there is none.
  static KVOListValKVOBaseUnknown_var* GetContextualFeatures(const KVOBaseUnknown_var& object, int flag);
};
