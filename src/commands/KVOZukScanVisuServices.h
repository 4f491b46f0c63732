#pragma once
// What a history scan and the update's error tree ask of a feature: the features it contains, shown
// and highlighted with it, and its path.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOHSO;
class KVOISO;
class KVOPathElement;
class KVOZukScanVisu;

class KVO_EXPORT KVOZukScanVisuServices {
 public:
  // A new list the caller deletes, or null: a private set's tree children; nothing for another body or
  // set; else the contextual features below the object (flag as GetContextualFeatures takes it), then
  // the mechanical features inside a split, ridge or trim (not their parameters or ghosts), the curve a
  // parallel curve follows, or a sketch's outputs.
  static KVOListValKVOBaseUnknown_var* GetContainedFeatures(const KVOBaseUnknown_var& object, int flag);
  // The object's path in the context path (which may be null), its own path, or a path of the object
  // alone: a new path with one reference for the caller; null for no object.
  static KVOPathElement* ComputePath(const KVOBaseUnknown_var& object, KVOPathElement* context);
  // Highlights an active feature at the scan's step, and what it contains: each through its rep in the
  // interactive set, and by its own path, both below the scan. Nothing unless all are given.
  static void UpdateStrategyHighlightElement(const KVOBaseUnknown_var& feature, KVOPathElement* context,
                                             KVOZukScanVisu* visu, KVOHSO* highlighted, KVOISO* interactive);

 private:
  // The object's tree children built on outside geometry, each after its own such children unless bit
  // 0 of flag is set; a new list, or null when there is none.
  static KVOListValKVOBaseUnknown_var* GetContextualFeatures(const KVOBaseUnknown_var& object, int flag);
};
