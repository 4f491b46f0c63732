/*
 * Sets up a feature agent whose options carry ExternalAllowed both at construction and through
 * this class's SetAgentBehavior, and passes the import questions on to the implementation object.
 * The implementation must be in place before those calls, since Implementation checks for it.
 */
#include "KVOFeatureImportAgent.h"

#include "KVOZukPartAgentImpl.h"

KVO_IMPLEMENT_CLASS(KVOFeatureImportAgent, Implementation, KVOFeatureAgent)

KVOFeatureImportAgent::KVOFeatureImportAgent(const KVOString& id, const char* typeName,
                                             KVOEngineBehavior behavior, unsigned long mode,
                                             const KVOBaseUnknown_var& argument, unsigned long options)
    : KVOFeatureImportAgent(id, typeName, behavior, mode, argument, options, nullptr) {
  // Made in the body because the implementation takes this agent: the delegated constructor has by
  // then built the base with a null implementation.
  SetImplementation(new KVOZukPartAgentImpl(this));
}

KVOFeatureImportAgent::KVOFeatureImportAgent(const KVOString& id, const char* typeName,
                                             KVOEngineBehavior behavior, unsigned long mode,
                                             const KVOBaseUnknown_var& argument, unsigned long options,
                                             KVOZukPartAgentImpl* implementation)
    : KVOFeatureAgent(id, typeName, behavior, mode, argument, options | ExternalAllowed, implementation) {}

KVOFeatureImportAgent::~KVOFeatureImportAgent() = default;

void KVOFeatureImportAgent::SetAgentBehavior(unsigned long mode, const KVOBaseUnknown_var& argument,
                                             unsigned long options) {
  // The bit is added again because the new options come from the caller: 0x2 becomes 0x6, and 0x4
  // stays 0x4.
  KVOFeatureAgent::SetAgentBehavior(mode, argument, options | ExternalAllowed);
}

HRESULT KVOFeatureImportAgent::SetImportApplicativeId(const GUID& id) {
  return Implementation(__LINE__)->SetImportApplicativeId(id);
}

int KVOFeatureImportAgent::HowManyElementsCreated(KVOPathElement* path) {
  return Implementation(__LINE__)->HowManyElementsCreated(path);
}
