/*
 * Turns picks and given paths into selected values, with the decoding and processing done by an
 * owned implementation object. A notification resets the state of the last decode, then goes to
 * the implementation and after it to the base agent. SetValueToSelect and SetListOfValuesToSelect
 * take given paths through DecodePath and then ProcessPath, and select what comes out. The import
 * manager and active path, taken from the editor's UI-active object at construction, decide
 * whether a path lies in the current part.
 */
#include "KVOFeatureAgent.h"

#include "KVOCallOnExit.h"
#include "KVOFatalError.h"
#include "KVOFeaturePathValues.h"
#include "KVOFrmEditor.h"
#include "KVOGofBrepDump.h"
#include "KVOIBRepAccess.h"
#include "KVOIMechanicalTool.h"
#include "KVOKind.h"
#include "KVOListPtrKVOIBRepAccess.h"
#include "KVOSO.h"
#include "KVOSelectionInternals.h"
#include "KVOSpecFeature.h"
#include "KVOZukPartAgentImpl.h"

KVO_IMPLEMENT_CLASS(KVOFeatureAgent, Implementation, KVOPathElementAgent)

namespace {
const char* const kSource = "SpecCmd.m\\src\\KVOFeatureAgent";
// The dialog-engine bits the agents ask for when the caller chose neither.
constexpr KVOEngineBehavior kChosenBits = 0x20000000000ull | 0x100000000000ull;
constexpr KVOEngineBehavior kDefaultBits = 0x240000000000ull;
constexpr unsigned int kThroughPublication = 0x400;

// A body whose features are functional: its B-Rep has a functional counterpart.
bool IsFunctionalBody(KVOBaseUnknown* tool) {
  // A null tool answers false, which PrecheckPath relies on when the path holds no body.
  return KVOIMechanicalTool_var(tool) &&
         (KVOSpecFeature::IsFeatureOfType(tool, "FunctionalSolid"_kind) ||
          KVOSpecFeature::IsFeatureOfType(tool, "MainFunctionalSetSolid"_kind) ||
          KVOSpecFeature::IsFeatureOfType(tool, "MainFunctionalSetHYXGeom"_kind));
}
}  // namespace

// A behavior of 0x1 has neither chosen bit and becomes 0x240000000001; 0x20000000001 has one and
// comes back unchanged. The default bits contain no chosen bit, so applying this twice gives the
// same result as once.
KVOEngineBehavior KVOFeatureAgent::DefaultBehavior(KVOEngineBehavior behavior) {
  return (behavior & kChosenBits) ? behavior : behavior | kDefaultBits;
}

KVOFeatureAgent::KVOFeatureAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior,
                                 unsigned long mode, const KVOBaseUnknown_var& argument,
                                 unsigned long options)
    : KVOFeatureAgent(id, typeName, behavior, mode, argument, options, nullptr) {
  // Made in the body because it receives this: the delegated constructor has by then set up the
  // base and the members.
  _implementation = new KVOZukPartAgentImpl(this);
  if (!(options & ExternalAllowed)) _implementation->SetExternalSelectionCapability(0);
}

// Takes ownership of the implementation. Null is accepted, but until SetImplementation supplies
// one, DecodeNotification answers null and the forwarding methods end in the assertion below.
KVOFeatureAgent::KVOFeatureAgent(const KVOString& id, const char* typeName, KVOEngineBehavior behavior,
                                 unsigned long mode, const KVOBaseUnknown_var& argument,
                                 unsigned long options, KVOZukPartAgentImpl* implementation)
    : KVOPathElementAgent(id, typeName, DefaultBehavior(behavior)),
      _mode(mode),
      _argument(argument),
      _options(options),
      _implementation(implementation) {
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor())
    SetActiveObjectPath(editor->GetUIActiveObject());
}

KVOFeatureAgent::~KVOFeatureAgent() {
  _importManager = nullptr;
  delete _implementation;
}

// The callers pass their own __LINE__, so the assertion points to the method that was called and
// not to this helper.
KVOZukPartAgentImpl* KVOFeatureAgent::Implementation(int line) const {
  if (!_implementation) KVOFatalError("AssertionFailed:_Implementation", kSource, line);
  return _implementation;
}

// Takes ownership and deletes the previous implementation, so a pointer to that one must not be
// used afterwards.
void KVOFeatureAgent::SetImplementation(KVOZukPartAgentImpl* implementation) {
  delete _implementation;
  _implementation = implementation;
}

void KVOFeatureAgent::SetActiveObjectPath(KVOPathElement& path) {
  KVOClassHandle<KVOPathElement> sub;
  sub.Attach(path.GetSubPath("KVOISpecImportManager"));
  // A path without an import manager changes nothing: the manager and the active path from an
  // earlier call stay in use.
  if (!sub) return;
  if (KVOISpecImportManager_var manager(sub->GetLeafElement()); manager) _importManager = manager;
  _activePath = *sub.get();
}

// Clears what the last decode left, since AgentError, ElementInContext and FeaturizedElement can
// answer from these fields and would otherwise report on the previous pick.
void KVOFeatureAgent::AgentDecodeInitialization() {
  _errorStatus = 0;
  _validCount = 0;
  _context = 0;
  _featurized = 0;
  _created = 0;
}

KVOPathElement* KVOFeatureAgent::DecodeNotification(KVOCommand* sender, KVONotification* notification) {
  if (!sender || !notification || !_implementation) return nullptr;
  AgentDecodeInitialization();
  DisplayMessage(nullptr);
  // The implementation sees the notification before the base agent decodes it, and after the reset
  // above, so what it records is not wiped.
  _implementation->DecodeNotification(sender, notification);
  return KVOPathElementAgent::DecodeNotification(sender, notification);
}

void KVOFeatureAgent::StoreValue() {
  Implementation(__LINE__)->StoreValue();
}

KVOPathElement* KVOFeatureAgent::CheckPath(KVOPathElement* path, int mode) {
  return Implementation(__LINE__)->CheckPath(path, mode);
}

KVOPathElement* KVOFeatureAgent::ProcessPath(KVOPathElement* path, int mode) {
  return Implementation(__LINE__)->ProcessPath(path, mode);
}

KVOPathElement* KVOFeatureAgent::DecodePath(KVOPathElement* path, KVOString& type, int* mode) {
  return Implementation(__LINE__)->DecodePath(path, type, mode);
}

// Returns a path with one reference for the caller: the given one, or in functional mode a clone
// whose leaf is replaced by the sole equivalent of its functional counterpart.
KVOPathElement* KVOFeatureAgent::PrecheckPath(KVOPathElement* path) {
  if (!path) return nullptr;
  KVOClassHandle<KVOPathElement> result;
  if (_mode & MfFunctionalFeaturization) {
    KVOIMechanicalTool_var tool = KVOSelection::FindOnPath<KVOIMechanicalTool>(path);
    KVOIBRepAccess_var access(IsFunctionalBody(tool.get()) ? path->GetLeafElement() : nullptr);
    KVOIBRepAccess_var functional = access ? access->GetFunctionalCounterpart() : KVOIBRepAccess_var();
    if (functional) {
      KVOListPtrKVOIBRepAccess equivalents;
      functional->GetEquivalents(nullptr, 0, equivalents);
      // Only an unambiguous match is used: with none or with two equivalents the original path
      // goes on. The clone keeps the caller's path unchanged.
      if (equivalents.Size() == 1) {
        result.Attach(path->Clone());
        result->RemoveElement(path->GetLeafElement());
        result->AddChildElement(equivalents[1]);
      }
      // Each entry of the list carries a reference to give back, which happens only after the
      // clone has been built with the first one.
      for (int i = 1; i <= equivalents.Size(); ++i) equivalents[i]->Release();
      KVOGofBrepDump::DumpOBJ("hBRepAccess ", access.get());
      KVOGofBrepDump::DumpOBJ("hBRepAccess2 ", functional.get());
    }
  }
  if (!result) result = KVOClassHandle<KVOPathElement>(path);
  KVOClassHandle<KVOPathElement> publication;
  publication.Attach(result->GetSubPath("KVOIPrdPublication"));
  // Added to the bits already in the context, so that ElementInContext can tell a pick made
  // through a publication.
  if (publication) _context |= kThroughPublication;
  result->AddRef();  // the caller's reference
  return result.get();
}

KVOBaseUnknown* KVOFeatureAgent::GetElementValue(KVOPathElement* path) {
  return path ? path->GetLeafElement() : nullptr;
}

// Values recorded with the path come first; _context describes only the latest decode and serves
// paths that carry none.
unsigned int KVOFeatureAgent::ElementInContext(KVOPathElement* path) {
  const KVOFeaturePathValues* values = KVOFeaturePathValues::Of(path);
  return values ? values->GiveContext() : _context;
}

unsigned char KVOFeatureAgent::FeaturizedElement(KVOPathElement* path) {
  const KVOFeaturePathValues* values = KVOFeaturePathValues::Of(path);
  return values ? values->IsAFeaturizedGeometry() : _featurized;
}

// The error status counts only while no valid path is on record: with _validCount at 1 the answer
// is 0 even if an error was noted.
int KVOFeatureAgent::AgentError() {
  // Failed processings count down without a check counting up first, so the count may go below zero.
  return _validCount <= 0 ? static_cast<int>(_errorStatus) : 0;
}

void KVOFeatureAgent::SetAgentBehavior(unsigned long mode, const KVOBaseUnknown_var& argument,
                                       unsigned long options) {
  _mode = mode;
  _argument = argument;
  _options = options;
}

void KVOFeatureAgent::GetAgentBehavior(unsigned long& mode, KVOBaseUnknown_var& argument,
                                       unsigned long& options) {
  Implementation(__LINE__)->GetAgentBehavior(mode, argument, options);
}

// Answers 1 when a value was set and 0 otherwise, in which case SetValue is not called. InitNotifs
// runs even for a null path.
int KVOFeatureAgent::SetValueToSelect(KVOPathElement* path) {
  KVOZukPartAgentImpl* implementation = Implementation(__LINE__);
  implementation->InitNotifs();
  if (!path) return 0;
  KVOString type;
  int mode = -1;
  KVOClassHandle<KVOPathElement> decoded, processed;
  // Both calls return a counted path, and Attach takes that reference over so the handles release
  // it on each way out.
  decoded.Attach(DecodePath(path, type, &mode));
  if (decoded) processed.Attach(ProcessPath(decoded.get(), mode));
  if (!processed) return 0;
  SetValue(processed.get());
  return 1;
}

int KVOFeatureAgent::SetListOfValuesToSelect(KVOSO* paths) {
  KVOZukPartAgentImpl* implementation = Implementation(__LINE__);
  implementation->InitNotifs();
  if (!paths) return 0;
  const unsigned long saved = _options;
  // Puts the options back on every exit, an exception included, so ListInProgress holds just for
  // this loop and the SetListOfValues call.
  KVOCallOnExit restore([this, saved] { _options = saved; });
  _options |= ListInProgress;
  KVOClassHandle<KVOSO> values(new KVOSO);
  for (int i = 1; i <= paths->GetSize(); ++i) {
    auto* path = dynamic_cast<KVOPathElement*>(paths->GetElement(i));
    KVOString type;
    int mode = -1;
    KVOClassHandle<KVOPathElement> decoded, processed;
    decoded.Attach(path ? DecodePath(path, type, &mode) : nullptr);
    if (decoded) processed.Attach(ProcessPath(decoded.get(), mode));
    // Paths that fail are left out without stopping the rest: of three paths with one undecodable,
    // two are set and 2 is returned. If none remains, SetListOfValues is not called.
    if (processed) values->AddElement(processed.get(), 0);
  }
  if (values->GetSize() > 0) SetListOfValues(values.get());
  return values->GetSize();
}

unsigned char KVOFeatureAgent::IsAnElementInCurrentPart(KVOPathElement* path) {
  // Without an import manager there is nothing to compare with, so each path counts as inside the
  // part and _context keeps its value.
  if (!_importManager) return 1;
  // Replaces the whole context, including a publication bit set by PrecheckPath, so the order of
  // the two calls matters.
  _context = _importManager->GetContext(path, &_activePath);
  return _context == 0 ? 1 : 0;
}

KVOBaseUnknown_var KVOFeatureAgent::GiveSelectedElement(KVOPathElement* path, int) {
  return KVOBaseUnknown_var(path ? path->GetLeafElement() : nullptr);
}

void KVOFeatureAgent::DisableTreeSelection() {
  Implementation(__LINE__)->DisableTreeSelection();
}

void KVOFeatureAgent::EnableTreeSelection() {
  Implementation(__LINE__)->EnableTreeSelection();
}

void RemoveExtraGeometry(KVOPathElement*, int) {}
