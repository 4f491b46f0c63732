#pragma once
// The argument a parent-children command is started with: its options and the interface it lists relations
// through, kept for the command to read back. The identifier is not copied: it is held by pointer, as given
// (null for none).
#include "KVOIID.h"

class KVOParentChildArgument {
 public:
  KVOParentChildArgument(int options, const IID* iid) : _options(options), _iid(iid) {}
  int GetOptions() const { return _options; }
  const IID* GetIID() const { return _iid; }

 private:
  int _options;
  const IID* _iid;
};
