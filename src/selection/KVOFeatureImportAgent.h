#pragma once
// A feature agent that always accepts elements outside the edited part, importing them.
#include "KVOFeatureAgent.h"
#include "KVOMfImportApplicativeServices.h"

class KVO_EXPORT KVOFeatureImportAgent : public KVOFeatureAgent {
  KVO_DECLARE_CLASS
 public:
  KVOFeatureImportAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior,
                        unsigned long mode, const KVOBaseUnknown_var& argument, unsigned long options);
  ~KVOFeatureImportAgent() override;

  void SetAgentBehavior(unsigned long mode, const KVOBaseUnknown_var& argument, unsigned long options);
  HRESULT SetImportApplicativeId(const GUID& id);
  int HowManyElementsCreated(KVOPathElement* path);

 protected:
  // Leaves the implementation to the caller.
  KVOFeatureImportAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior,
                        unsigned long mode, const KVOBaseUnknown_var& argument, unsigned long options,
                        KVOZukPartAgentImpl* implementation);
};
