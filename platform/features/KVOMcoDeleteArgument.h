#pragma once
// The argument a delete command is started with: its options and the interfaces it replaces inputs through,
// kept for the command to read back. The identifiers are not copied: they are held by pointer, as given (null
// for none).
#include "KVOIID.h"

class KVOMcoDeleteArgument {
 public:
  KVOMcoDeleteArgument(int options, const IID* first, const IID* second)
      : _options(options), _first(first), _second(second) {}
  int GetOptions() const { return _options; }
  const IID* GetFirstIID() const { return _first; }
  const IID* GetSecondIID() const { return _second; }

 private:
  int _options;
  const IID* _first;
  const IID* _second;
};
