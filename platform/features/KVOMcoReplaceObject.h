#pragma once
// Replacing the inputs of a feature by other elements, so that it can go without what it stands on.
#include "KVOHandle.h"

class KVOPathElement;

class KVOMcoReplaceObject {
 public:
  explicit KVOMcoReplaceObject(KVOBaseUnknown* feature) : _feature(feature) {}

  // Least form: no replacement is ever found, so the path stays null and E_FAIL is answered.
  HRESULT GetPossibleForReplacePath(int mode, KVOPathElement*& path);
  // E_FAIL: there is nothing to replace with.
  HRESULT SetForReplacePath(KVOPathElement* path, int mode);
  // The feature's inputs, none of them replaced.
  int NumberNotReplacedElements(int mode);

 private:
  KVOBaseUnknown_var _feature;
};
