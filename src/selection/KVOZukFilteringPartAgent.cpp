/*
 * Forwards the filtering calls of the agent to the implementation its constructor installs, where
 * the operation, its parameters, the reference path and the callbacks are kept. A command chooses
 * one operation, the latest call replacing the one before, and may add callbacks and a reference
 * path. Picks then arrive through ExtraPreProcessPath and context activations through
 * ActivateSelectionContext, and both are judged from that same state.
 */
#include "KVOZukFilteringPartAgent.h"

#include "KVOFatalError.h"
#include "KVOZukFilteringPartAgentImpl.h"

KVO_IMPLEMENT_CLASS(KVOZukFilteringPartAgent, Implementation, KVOZukPartAgent)

namespace {
const char* const kSource = "SpecCmd.m\\src\\KVOZukFilteringPartAgent";
}  // namespace

KVOZukFilteringPartAgent::KVOZukFilteringPartAgent(const KVOString& id, const char* typeName,
                                                   KVOEngineBehavior behavior, unsigned long mode,
                                                   const KVOBaseUnknown_var& argument, unsigned long options)
    : KVOZukPartAgent(id, typeName, behavior, mode, argument, options, nullptr) {
  // The base constructor gets null because the implementation needs the agent as its argument; it
  // is installed here, before a command can call a setter.
  SetImplementation(new KVOZukFilteringPartAgentImpl(this));
}

KVOZukFilteringPartAgent::~KVOZukFilteringPartAgent() = default;

// The cast is not checked at run time: it holds because the constructor installs this very type.
// The line comes from the caller, so the fatal error points at the forwarding method and not at
// this helper.
KVOZukFilteringPartAgentImpl* KVOZukFilteringPartAgent::Filtering(int line) const {
  auto* implementation = static_cast<KVOZukFilteringPartAgentImpl*>(GetImplementation());
  if (!implementation) KVOFatalError("AssertionFailed:_Implementation", kSource, line);
  return implementation;
}

void KVOZukFilteringPartAgent::SetPlaneIntersectionOp(const KVOMathPlane& plane) {
  Filtering(__LINE__)->SetPlane(plane);
}

// Fails and leaves plane untouched unless the plane intersection is the operation in force.
HRESULT KVOZukFilteringPartAgent::GetPlaneIntersectionOp(KVOMathPlane& plane) {
  return Filtering(__LINE__)->GetPlane(plane);
}

void KVOZukFilteringPartAgent::SetPointDistanceOp(const KVOMathPoint& point, double distance) {
  Filtering(__LINE__)->SetPoint(point, distance);
}

HRESULT KVOZukFilteringPartAgent::GetPointDistanceOp(KVOMathPoint& point, double& distance) {
  return Filtering(__LINE__)->GetPoint(point, distance);
}

void KVOZukFilteringPartAgent::SetBBoxBBoxIntersectionOp(const KVOMathBox& box) {
  Filtering(__LINE__)->SetBox(box);
}

void KVOZukFilteringPartAgent::SetCustomizedComputation(KVOCommand* command, CustomizedComputationCB method) {
  Filtering(__LINE__)->SetCustomized(command, method);
}

// Clears the operation alone; the callbacks and the reference path stay and serve again once
// another operation is set.
void KVOZukFilteringPartAgent::UnsetGeometricOperationType() {
  Filtering(__LINE__)->Unset();
}

// Order matters with the box intersection: a path set after the box overwrites that box, while a
// box set after the path is kept as given.
HRESULT KVOZukFilteringPartAgent::SetReferencePath(KVOPathElement* path) {
  return Filtering(__LINE__)->SetReferencePath(path);
}

KVOPathElement* KVOZukFilteringPartAgent::GetReferencePath() {
  return Filtering(__LINE__)->GetReferencePath();
}

void KVOZukFilteringPartAgent::SetFilterActivationCB(KVOCommand* command, ActivationCB method) {
  Filtering(__LINE__)->SetActivationCB(command, method);
}

void KVOZukFilteringPartAgent::SetBBoxComputationCB(KVOCommand* command, BBoxComputationCB method) {
  Filtering(__LINE__)->SetBoxCB(command, method);
}

void KVOZukFilteringPartAgent::SetFilterResultValidationCB(KVOCommand* command, ValidationCB method) {
  Filtering(__LINE__)->SetValidationCB(command, method);
}

KVOPathElement* KVOZukFilteringPartAgent::ExtraPreProcessPath(KVOPathElement* path, int mode) {
  return Filtering(__LINE__)->ExtraPreProcessPath(path, mode);
}

HRESULT KVOZukFilteringPartAgent::ActivateSelectionContext(KVOPathElement* path) {
  return Filtering(__LINE__)->ActivateSelectionContext(path);
}
