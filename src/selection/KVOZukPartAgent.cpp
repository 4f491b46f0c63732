/*
 * Gives commands the settings and path steps of a part agent, nearly all of them single forwards
 * through Checked to the implementation, which keeps the state. Changes of behaviour therefore
 * belong there, or in an agent that overrides the extra steps, since OnExtraSteps calls those on
 * the agent. UndoValue does more than forward: it also runs the base agent's undo.
 */
#include "KVOZukPartAgent.h"

#include "KVOFatalError.h"
#include "KVOZukPartAgentImpl.h"

KVO_IMPLEMENT_CLASS(KVOZukPartAgent, Implementation, KVOFeatureAgent)

namespace {
const char* const kSource = "SpecCmd.m\\src\\KVOZukPartAgent";
}  // namespace

KVOZukPartAgent::KVOZukPartAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior,
                                 unsigned long mode, const KVOBaseUnknown_var& argument,
                                 unsigned long options)
    : KVOFeatureAgent(id, typeName, behavior, mode, argument, options) {
  // Needs the implementation to exist as soon as the base constructor returns; otherwise Checked
  // raises the fatal error here. External selection is therefore on until a command sets another
  // value.
  Checked(__LINE__)->SetExternalSelectionCapability(1);
}

// Meant for a derived agent with an implementation of its own. The pointer may still be null, as
// the filtering agent passes it, so nothing here may call Checked; the external selection
// capability is not set either, unlike in the constructor above.
KVOZukPartAgent::KVOZukPartAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior,
                                 unsigned long mode, const KVOBaseUnknown_var& argument,
                                 unsigned long options, KVOZukPartAgentImpl* implementation)
    : KVOFeatureAgent(id, typeName, behavior, mode, argument, options, implementation) {}

KVOZukPartAgent::~KVOZukPartAgent() = default;

// Every forward passes its own __LINE__, so that the assertion names the call that found no
// implementation.
KVOZukPartAgentImpl* KVOZukPartAgent::Checked(int line) const {
  KVOZukPartAgentImpl* implementation = GetImplementation();
  if (!implementation) KVOFatalError("AssertionFailed:_Implementation", kSource, line);
  return implementation;
}

// Resets the decode result held by the implementation before the value itself is undone. The call
// names KVOPathElementAgent and not the direct base, so an UndoValue added to KVOFeatureAgent
// would be bypassed here.
void KVOZukPartAgent::UndoValue() {
  Checked(__LINE__)->ResetDecodeResult();
  KVOPathElementAgent::UndoValue();
}

KVOPathElement* KVOZukPartAgent::ExtraCheckPath(KVOPathElement* path, int mode) {
  return Checked(__LINE__)->ExtraCheckPath(path, mode);
}

// Virtual dispatch matters twice here: an agent may override this method, and an implementation
// may override the one it calls, as the filtering one does to refuse a path with null.
KVOPathElement* KVOZukPartAgent::ExtraPreProcessPath(KVOPathElement* path, int mode) {
  return Checked(__LINE__)->ExtraPreProcessPath(path, mode);
}

KVOPathElement* KVOZukPartAgent::ExtraProcessPath(KVOPathElement* path, int mode, KVOBaseUnknown_var leaf) {
  return Checked(__LINE__)->ExtraProcessPath(path, mode, leaf);
}

HRESULT KVOZukPartAgent::SetEditedFeature(const KVOBaseUnknown_var& feature,
                                          const KVOUnicodeString& attribute) {
  return Checked(__LINE__)->SetEditedFeature(feature, attribute);
}

void KVOZukPartAgent::SetKeepLinkValue(KVOImportSettingBehavior value) {
  Checked(__LINE__)->SetKeepLinkValue(value);
}

KVOImportSettingBehavior KVOZukPartAgent::GetKeepLinkValue() {
  return Checked(__LINE__)->GetKeepLinkValue();
}

// Unset is itself a value of this setting, so it goes through the ordinary setter. The publication
// and confirmation flags have separate unset calls in the implementation instead.
void KVOZukPartAgent::UnsetKeepLinkValue() {
  Checked(__LINE__)->SetKeepLinkValue(KVOZukPartAgentImpl::KeepLinkUnset);
}

void KVOZukPartAgent::SetRestrictToPublicationValue(unsigned char value) {
  Checked(__LINE__)->SetRestrictToPublicationValue(value);
}

void KVOZukPartAgent::UnsetRestrictToPublicationValue() {
  Checked(__LINE__)->UnsetRestrictToPublicationValue();
}

unsigned char KVOZukPartAgent::GetRestrictToPublicationValue() {
  return Checked(__LINE__)->GetRestrictToPublicationValue();
}

void KVOZukPartAgent::SetConfirmLinkCreationValue(unsigned char value) {
  Checked(__LINE__)->SetConfirmLinkCreationValue(value);
}

void KVOZukPartAgent::UnsetConfirmLinkCreationValue() {
  Checked(__LINE__)->UnsetConfirmLinkCreationValue();
}

unsigned char KVOZukPartAgent::GetConfirmLinkCreationValue() {
  return Checked(__LINE__)->GetConfirmLinkCreationValue();
}

HRESULT KVOZukPartAgent::SetImportApplicativeId(const GUID& id) {
  return Checked(__LINE__)->SetImportApplicativeId(id);
}

const GUID& KVOZukPartAgent::GetImportApplicativeId() {
  return Checked(__LINE__)->GetImportApplicativeId();
}

// Replaces the 1 that the first constructor stored.
void KVOZukPartAgent::SetExternalSelectionCapability(const unsigned char& capability) {
  Checked(__LINE__)->SetExternalSelectionCapability(capability);
}

unsigned char KVOZukPartAgent::GetExternalSelectionCapability() {
  return Checked(__LINE__)->GetExternalSelectionCapability();
}

void KVOZukPartAgent::SetRemoveExtraGeometryMode(const unsigned char& mode) {
  Checked(__LINE__)->SetRemoveExtraGeometryMode(mode);
}

unsigned char KVOZukPartAgent::GetRemoveExtraGeometryMode() {
  return Checked(__LINE__)->GetRemoveExtraGeometryMode();
}

void KVOZukPartAgent::SetDetectLowMemory(unsigned char detect) {
  Checked(__LINE__)->SetDetectLowMemory(detect);
}

unsigned char KVOZukPartAgent::GetDetectLowMemory() {
  return Checked(__LINE__)->GetDetectLowMemory();
}

HRESULT KVOZukPartAgent::SetContract(const KVOIDruBrepFtrContract_var& brepContract,
                                     const KVOIDruContract_var& contract) {
  return Checked(__LINE__)->SetContract(brepContract, contract);
}

HRESULT KVOZukPartAgent::GetContract(KVOIDruBrepFtrContract_var& brepContract,
                                     KVOIDruContract_var& contract) {
  return Checked(__LINE__)->GetContract(brepContract, contract);
}

int KVOZukPartAgent::HowManyElementsCreated(KVOPathElement* path) {
  return Checked(__LINE__)->HowManyElementsCreated(path);
}

unsigned char KVOZukPartAgent::ElementToBeImported() {
  return Checked(__LINE__)->ElementToBeImported();
}

void KVOZukPartAgent::DisableTreeSelection() {
  Checked(__LINE__)->DisableTreeSelection();
}

// Undoes DisableTreeSelection on the same implementation; TreeSelectionActivation reads the state
// back.
void KVOZukPartAgent::EnableTreeSelection() {
  Checked(__LINE__)->EnableTreeSelection();
}

unsigned char KVOZukPartAgent::TreeSelectionActivation() {
  return Checked(__LINE__)->TreeSelectionActivation();
}

void KVOZukPartAgent::SetLoadMode(const KVOUnicodeString& mode) {
  Checked(__LINE__)->SetLoadMode(mode);
}

void KVOZukPartAgent::GetLoadMode(KVOUnicodeString& mode) {
  Checked(__LINE__)->GetLoadMode(mode);
}

// The implementation's method is virtual, so an agent holding a filtering implementation gets its
// filtered activation even through this forward.
HRESULT KVOZukPartAgent::ActivateSelectionContext(KVOPathElement* path) {
  return Checked(__LINE__)->ActivateSelectionContext(path);
}

void KVOZukPartAgent::AddDecodeResult(KVOPathElement* path, int status) {
  Checked(__LINE__)->AddDecodeResult(path, status);
}

// Statuses should be read before UndoValue, which resets the decode result in the same
// implementation.
int KVOZukPartAgent::GiveDecodeStatus(KVOPathElement* path) {
  return Checked(__LINE__)->GiveDecodeStatus(path);
}

void KVOZukPartAgent::RemoveExtraGeometry(KVOPathElement*, int) {}
