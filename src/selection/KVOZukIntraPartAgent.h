#pragma once
// The sibling of the part agent that keeps the selection inside the edited part unless its options allow
// elements outside it (0x4); it imports nothing.
#include "KVOFeatureAgent.h"

class KVO_EXPORT KVOZukIntraPartAgent : public KVOFeatureAgent {
  KVO_DECLARE_CLASS
 public:
  KVOZukIntraPartAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior,
                       unsigned long mode, const KVOBaseUnknown_var& argument, unsigned long options);
  ~KVOZukIntraPartAgent() override;

  virtual KVOPathElement* ExtraCheckPath(KVOPathElement* path, int mode);
  virtual KVOPathElement* ExtraPreProcessPath(KVOPathElement* path, int mode);
  virtual KVOPathElement* ExtraProcessPath(KVOPathElement* path, int mode, KVOBaseUnknown_var leaf);
  void DisableTreeSelection();
};
