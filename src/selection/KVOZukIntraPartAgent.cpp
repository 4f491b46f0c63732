/*
 * Passes the extra path steps and the tree-selection switch on to the implementation reached
 * through KVOFeatureAgent. The steps are virtual and OnExtraSteps calls them on the agent, so a
 * command's override runs first and these bodies are the defaults.
 */
#include "KVOZukIntraPartAgent.h"

#include "KVOZukPartAgentImpl.h"

KVO_IMPLEMENT_CLASS(KVOZukIntraPartAgent, Implementation, KVOFeatureAgent)

KVOZukIntraPartAgent::KVOZukIntraPartAgent(const KVOString& id, const char* typeName,
                                           KVOEngineBehavior behavior, unsigned long mode,
                                           const KVOBaseUnknown_var& argument, unsigned long options)
    : KVOFeatureAgent(id, typeName, behavior, mode, argument, options) {}

KVOZukIntraPartAgent::~KVOZukIntraPartAgent() = default;

// An override that still wants the built-in check has to call this version itself.
KVOPathElement* KVOZukIntraPartAgent::ExtraCheckPath(KVOPathElement* path, int mode) {
  return Implementation(__LINE__)->ExtraCheckPath(path, mode);
}

KVOPathElement* KVOZukIntraPartAgent::ExtraPreProcessPath(KVOPathElement* path, int mode) {
  return Implementation(__LINE__)->ExtraPreProcessPath(path, mode);
}

KVOPathElement* KVOZukIntraPartAgent::ExtraProcessPath(KVOPathElement* path, int mode,
                                                       KVOBaseUnknown_var leaf) {
  return Implementation(__LINE__)->ExtraProcessPath(path, mode, leaf);
}

// This class declares no matching call to enable it again, as the part agent does.
void KVOZukIntraPartAgent::DisableTreeSelection() {
  Implementation(__LINE__)->DisableTreeSelection();
}
