/*
 * Decodes a pick, processes it into a feature path, and asks or tells the user what that needs.
 * DecodePath runs first and answers a mode; ProcessPath either activates a passive context and
 * gives no path, or runs context check, pre-processing, optional import, featurization and
 * wrapping in that order. The steps talk through fields of the agent (_context, _created,
 * _featurized, _errorStatus), which ProcessPath clears before an ordinary pick and copies into the
 * path it delivers. The activation flag, the kept selection-set paths and the keep-link answer
 * last longer, until StoreValue uses or resets them.
 */
#include "KVOZukPartAgentImpl.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "KVOApplicationFrame.h"
#include "KVOCheckAvailableMemory.h"
#include "KVODialog.h"
#include "KVODlgNotify.h"
#include "KVOEnv.h"
#include "KVOFatalError.h"
#include "KVOFeatureAgent.h"
#include "KVOFeatureGraphicPath.h"
#include "KVOFeatureImportAgent.h"
#include "KVOFeaturePath.h"
#include "KVOGraphicPathElement.h"
#include "KVOIMechanicalImportInternal.h"
#include "KVOMfErrLowMemory.h"
#include "KVOMfImportApplicativeServices.h"
#include "KVOMfLoadModeString.h"
#include "KVOMsgCatalog.h"
#include "KVOSelectionInternals.h"
#include "KVOUILevelManager.h"

using KVOSelection::Handed;

KVOListValKVOUnicodeString KVOZukPartAgentImpl::_DisplayedMessages;

namespace {
const char* const kSource = "SpecCmd.m\\src\\KVOZukPartAgentImpl";
const char* const kCatalog = "KVOZukAcquisition";
// Styles and answers of the toolkit's notices.
constexpr unsigned int kQuestionStyle = 0x8800000;
constexpr unsigned int kErrorStyle = 0x10100000;
constexpr unsigned int kNoticeStyle = 0x100000;
constexpr unsigned int kPassiveContext = 0x4;

// The null entry ends the loop in CursorPattern. The rows must stay in step with CursorWidth and
// CursorHeight, which DefineCursor receives separately: 21 rows of 26 characters are joined into
// 546 characters, with no separator between rows.
const char* const kCursorRows[KVOZukPartAgentImpl::CursorHeight + 1] = {
    "**                        ", "*.*                       ",
    "*..*                      ", "*...*                     ",
    "*....*                    ", "*.....*                   ",
    "*......*                  ", "*.......*                 ",
    "*........*                ", "*.........*               ",
    "*......*****  ******      ", "*...*..*     *         *  ",
    "*..**..*    *  *****  * * ", "*.*  *..*  *  *.***.** * *",
    "**   *..*    *..**.*.** * ", "*     *..*  *..***.*...*  ",
    "      *..* *.  .***.   ***", "       *..* *.  ...  **   ",
    "       *..*   *.    *     ", "        **     *****      ",
    "                          ", nullptr};

// The rows read one after the other, as the toolkit takes a pattern.
const std::string& CursorPattern() {
  // Built on the first call and kept for the life of the process, so the pointer DecodePath takes
  // from it with c_str stays valid.
  static const std::string pattern = [] {
    std::string all;
    for (const char* const* row = kCursorRows; *row; ++row) all += *row;
    return all;
  }();
  return pattern;
}

// Both are needed before a dialog is built, since the main window is its parent; a frame can exist
// without one.
bool FrameWithMainWindow() {
  KVOApplicationFrame* frame = KVOApplicationFrame::GetFrame();
  return frame && frame->GetMainWindow();
}

// The threshold of the low-memory check, read from the environment once (again after a reset of the
// environment cache, which tests use); unset when the variable is not.
struct LowMemoryThreshold {
  bool set = false;
  int megabytes = 0;
};
const LowMemoryThreshold& ReadLowMemoryThreshold() {
  static LowMemoryThreshold threshold;
  static unsigned generation = 0;
  if (generation != KVOGetEnvCacheGeneration()) {
    generation = KVOGetEnvCacheGeneration();
    char* value = nullptr;
    threshold.set = KVOGetEnvValue("GOF_LOW_MEMORY", &value) == 0;
    // Text that does not start with a number gives 0, and the check is then still on: any positive
    // use exceeds it.
    threshold.megabytes = threshold.set && value ? std::atoi(value) : 0;
    std::free(value);
  }
  return threshold;
}
}  // namespace

const char* const* KVOZukPartAgentImpl::PassiveContextCursor() {
  return kCursorRows;
}

// The load mode chosen here is only a default: SetLoadMode replaces it, and
// ActivateSelectionContext passes on whichever is current when a passive context is activated.
KVOZukPartAgentImpl::KVOZukPartAgentImpl(KVOFeatureAgent* agent)
    : _agent(agent),
      _loadMode(KVOUILevelManager::BRepModePart() ? KVOMfLoadModeString::BRepMode
                                                  : KVOMfLoadModeString::EditMode) {}

KVOZukPartAgentImpl::~KVOZukPartAgentImpl() {
  if (!_agent) KVOFatalError("AssertionFailed:GetInterface()", kSource, __LINE__);
  // Zero means that no passive-context pick ever needed the cursor, as DecodePath defines it on
  // first use.
  if (_cursor) KVODialog::FreeCursor(_cursor);
  InitNotifs();
  ResetDecodeResult();
  _selectionSetPaths.clear();
}

KVOPathElement* KVOZukPartAgentImpl::GetPathUIActif() const {
  return &_agent->_activePath;
}

void KVOZukPartAgentImpl::GetAgentBehavior(unsigned long& mode, KVOBaseUnknown_var& argument,
                                           unsigned long& options) const {
  mode = _agent->_mode;
  argument = _agent->_argument;
  options = _agent->_options;
}

int KVOZukPartAgentImpl::AgentError() const {
  return _agent->AgentError();
}

// Reflects the last context recorded on the agent, so it also answers 1 after DecodePath has
// merely set the passive-context bit, before anything is imported.
unsigned char KVOZukPartAgentImpl::ElementToBeImported() const {
  return _agent->_context != 0 ? 1 : 0;
}

// The count carried by the path itself wins, because the agent's own count is reset by the next
// ordinary ProcessPath. The agent's count serves for paths that carry none.
int KVOZukPartAgentImpl::HowManyElementsCreated(KVOPathElement* path) const {
  const KVOFeaturePathValues* values = KVOFeaturePathValues::Of(path);
  return values ? values->HowManyElementsCreated() : _agent->_created;
}

KVOBaseUnknown_var KVOZukPartAgentImpl::GiveSelectedElement(KVOPathElement* path, int) const {
  return KVOBaseUnknown_var(path ? path->GetLeafElement() : nullptr);
}

HRESULT KVOZukPartAgentImpl::SetImportApplicativeId(const GUID& id) {
  _applicativeId = id;
  return S_OK;
}

HRESULT KVOZukPartAgentImpl::SetContract(const KVOIDruBrepFtrContract_var& brepContract,
                                         const KVOIDruContract_var& contract) {
  _brepContract = brepContract;
  _contract = contract;
  return S_OK;
}

HRESULT KVOZukPartAgentImpl::GetContract(KVOIDruBrepFtrContract_var& brepContract,
                                         KVOIDruContract_var& contract) const {
  brepContract = _brepContract;
  contract = _contract;
  return S_OK;
}

void KVOZukPartAgentImpl::SetActiveObjectPath(KVOPathElement& path) {
  _agent->SetActiveObjectPath(path);
}

// A separate flag records that a value was given, since 0 is a legitimate choice that must
// override the setting. Unsetting clears just the flag, and the getter falls back to the setting.
void KVOZukPartAgentImpl::SetRestrictToPublicationValue(unsigned char value) {
  _restrict = value;
  _restrictSet = 1;
}

unsigned char KVOZukPartAgentImpl::GetRestrictToPublicationValue() {
  return _restrictSet ? _restrict
                      : KVOSelection::SettingFlag(
                            &KVOIDruPartInfrastructureSettingAtt::GetRestrictSelectionToPublications);
}

void KVOZukPartAgentImpl::SetConfirmLinkCreationValue(unsigned char value) {
  _confirm = value;
  _confirmSet = 1;
}

unsigned char KVOZukPartAgentImpl::GetConfirmLinkCreationValue() {
  return _confirmSet
             ? _confirm
             : KVOSelection::SettingFlag(&KVOIDruPartInfrastructureSettingAtt::GetConfirmLinkCreation);
}

KVOPathElement* KVOZukPartAgentImpl::DecodePath(KVOPathElement* path, KVOString& type, int* mode) {
  const bool notify = KVOGetEnvOnce("KVONotifyOnImpossibleDecode") != nullptr;
  // The cursor of the previous decode is taken off first, so that moving from a passive context to
  // an ordinary element does not leave it showing.
  if (_cursorShown) {
    _agent->ResetPreselectionCursor();
    _cursorShown = 0;
  }
  KVOPathElement* result = nullptr;
  // Zero is the accepting answer here. A null path gets E_FAIL, which is not zero, and so goes to
  // the ordinary decode without reaching AddRef.
  if (_external == 1 && _agent->_importManager && AllowSelectionInPassiveContext(path) == 0) {
    path->AddRef();  // the caller's reference
    result = path;
    _agent->_context |= kPassiveContext;
    if (KVOApplicationFrame::GetFrame()) {
      if (!_cursor)
        _cursor = KVODialog::DefineCursor(CursorPattern().c_str(), CursorWidth, CursorHeight, 1, 1);
      _agent->SetPreselectionCursor(_cursor);
      _cursorShown = 1;
    }
    if (mode) *mode = PassiveContextMode;
  } else {
    // The qualified name runs the base class's own decode, whatever override the agent has.
    result = _agent->KVOPathElementAgent::DecodePath(path, type, mode);
  }
  if (notify && _agent->_errorStatus != 0)
    DisplayMessage(KVOUnicodeString("Impossible Selection"), _agent->GetMessage());
  return result;
}

// Returns a path with one reference for the caller, or null when the pick gives no value. Null has
// two meanings: a refusal, which lowers _validCount, and a passive context that was activated,
// which leaves the count alone and lets StoreValue replay the pick.
KVOPathElement* KVOZukPartAgentImpl::ProcessPath(KVOPathElement* path, int mode) {
  if (!path) return nullptr;
  KVOFeatureAgent& agent = *_agent;
  KVOBaseUnknown_var notifier = _notifyingCommand.Get();
  // Kept before the passive-context exit below, because those are the picks that StoreValue must
  // make again when a selection set is the sender.
  if (notifier && notifier->IsAKindOf("KVOCSOAgent") && path->IsAKindOf(KVOGraphicPathElement::MetaObject()))
    _selectionSetPaths.emplace_back(path);
  if (mode == PassiveContextMode) {
    // Must come before the activation: it may throw, and then nothing has been loaded and
    // _contextActivated stays unset.
    CheckLowMemory();
    ActivateSelectionContext(path);
    return nullptr;
  }
  auto fail = [&agent]() -> KVOPathElement* {
    --agent._validCount;
    return nullptr;
  };
  agent._featurized = 0;
  agent._context = 0;
  agent._created = 0;
  agent._errorStatus = 0;
  if (agent._importManager) {
    // The context is judged on the path as picked, before any extra step changes it. An element
    // outside is refused with status 1 when external selection is off.
    agent._context = agent._importManager->GetContext(path, &agent._activePath);
    if ((agent._context & KVOImportContextOutside) && _external == 0) agent._errorStatus = 1;
  }
  if (agent._errorStatus != 0) return fail();
  KVOClassHandle<KVOPathElement> current;
  // Attach takes over the reference the step returns; constructing the handle from the pointer
  // would add another and leak the path.
  current.Attach(
      KVOSelection::OnExtraSteps(_agent, this, [&](auto& on) { return on.ExtraPreProcessPath(path, mode); }));
  if (!current) return fail();
  if (agent._context != 0 && agent._importManager &&
      (dynamic_cast<KVOFeatureImportAgent*>(_agent) || dynamic_cast<KVOZukPartAgent*>(_agent))) {
    KVOImportSettingBehavior keep = GetKeepLinkValue();
    // Only a value of 1 leads to the question. For example, with confirmation off DisplayQuery
    // answers NotAsked (0), keep stays 1 and the link is made; NoLink (2) turns keep into 0, and
    // CancelSelection (3) drops the pick before anything is imported.
    if (keep == 1) {
      const int answer = DisplayQuery();
      if (answer == CancelSelection) return fail();
      if (answer == NoLink) keep = 0;
    }
    KVOClassHandle<KVOPathElement> imported;
    imported.Attach(agent._importManager->Import(current.get(), &agent._activePath,
                                                 agent.GetFilteredElementType(mode), keep,
                                                 agent.GetMessageText(), agent._created));
    if (!imported) {
      agent._errorStatus = 1;
      ShowFailedImport();
      return fail();
    }
    if (agent._options & KVOFeatureAgent::DecodeAfterImport) {
      // Saved around the nested decode, which can set the passive-context bit in _context. The
      // delivered path must report the context and the created count of the import itself.
      const unsigned int context = agent._context;
      const int created = agent._created;
      KVOString type;
      int decodedMode = mode;
      KVOClassHandle<KVOPathElement> decoded;
      decoded.Attach(DecodePath(imported.get(), type, &decodedMode));
      agent._context = context;
      agent._created = created;
      if (!decoded) return fail();
      imported = decoded;
      // The later steps work on the imported element, so they need the mode decoded for it and not
      // the one of the original pick.
      mode = decodedMode;
    }
    current = imported;
  }
  KVOBaseUnknown_var leaf(current->GetLeafElement());
  KVOClassHandle<KVOPathElement> result;
  result.Attach(KVOSelection::OnExtraSteps(
      _agent, this, [&](auto& on) { return on.ExtraProcessPath(current.get(), mode, leaf); }));
  current = KVOClassHandle<KVOPathElement>();
  if (!result) return fail();

  KVOClassHandle<KVOPathElement> delivered;
  if (auto* graphic = dynamic_cast<KVOGraphicPathElement*>(path)) {
    KVOClassHandle<KVOGraphicPathElement> copy(new KVOGraphicPathElement(*graphic));
    // The copy keeps the graphic data of the pick while its elements are replaced by those of the
    // result. Elements are numbered from 1.
    copy->Empty();
    for (int i = 1; i <= result->GetSize(); ++i) copy->AddChildElement(result->GetElement(i));
    // The original is a clone, so it is a separate object from the result whose elements were just
    // added to the copy.
    if (agent._created != 0) {
      KVOClassHandle<KVOPathElement> original;
      original.Attach(result->Clone());
      copy->SaveOriginalPath(original.get());
    }
    delivered = KVOClassHandle<KVOPathElement>(new KVOFeatureGraphicPath(
        *copy.get(), agent._context, agent._transformation, agent._featurized, agent._created));
  } else {
    delivered = KVOClassHandle<KVOPathElement>(new KVOFeaturePath(
        *result.get(), agent._context, agent._transformation, agent._featurized, agent._created));
  }
  return Handed(delivered);
}

KVOPathElement* KVOZukPartAgentImpl::ExtraCheckPath(KVOPathElement* path, int) {
  if (path) path->AddRef();  // the caller's reference
  return path;
}

KVOPathElement* KVOZukPartAgentImpl::ExtraPreProcessPath(KVOPathElement* path, int mode) {
  // Qualified so that a derived class overriding ExtraCheckPath does not have its check run at
  // this step as well.
  return KVOZukPartAgentImpl::ExtraCheckPath(path, mode);
}

// Tags the import found on the path with the applicative identifier, then featurizes. With a mode
// of 0, with MfNoFeaturization set or without an import manager, the path comes back as it was,
// with a new reference.
KVOPathElement* KVOZukPartAgentImpl::ExtraProcessPath(KVOPathElement* path, int, KVOBaseUnknown_var) {
  if (!path) return nullptr;
  KVOFeatureAgent& agent = *_agent;
  if (agent.ElementInContext(path) != 0)
    if (KVOIMechanicalImportInternal_var import =
            KVOSelection::FindOnPath<KVOIMechanicalImportInternal>(path))
      KVOMfImportApplicativeServices::StoreApplId(import.get(), _applicativeId);
  KVOClassHandle<KVOPathElement> result(path);
  const unsigned long mode = agent._mode;
  if (mode != 0 && !(mode & MfNoFeaturization) && agent._importManager) {
    KVOClassHandle<KVOPathElement> featurized;
    featurized.Attach(agent._importManager->Featurize(
        path, static_cast<unsigned int>(mode), agent._argument.get(), _brepContract.get(), _contract.get()));
    if (featurized) {
      // Getting a path back is not enough: it must be another object, and the manager must confirm
      // it, before the delivered path is marked as featurized.
      if (featurized.get() != path && agent._importManager->IsFeaturized(featurized.get(), path))
        agent._featurized = 1;
      result = featurized;
    } else {
      agent._errorStatus = 4;
      --agent._validCount;
    }
  }
  return Handed(result);
}

HRESULT KVOZukPartAgentImpl::ActivateSelectionContext(KVOPathElement* path) {
  if (!_agent->_importManager) return E_FAIL;
  const HRESULT rc = _agent->_importManager->ActivateContext(path, KVOUnicodeString(_loadMode.str()));
  // Set on success alone, since StoreValue replays the pick when it finds this flag, and a replay
  // against a context that failed to open would have nothing new to pick.
  if (SUCCEEDED(rc)) _contextActivated = 1;
  return rc;
}

// The agent's own value comes first. Otherwise a setting that is off gives 0; a setting that is on
// gives 1, unless the edit-in-assembly-context preference can be read and is nonzero, which gives
// 0. Preferences that are missing or fail to answer therefore leave the link on.
KVOImportSettingBehavior KVOZukPartAgentImpl::GetKeepLinkValue() {
  if (_keepLink != KeepLinkUnset) return _keepLink;
  if (!KVOSelection::SettingFlag(&KVOIDruPartInfrastructureSettingAtt::GetKeepLinkWithSelectedObject))
    return 0;
  KVOIDruPartInfrastructurePreferencesAtt_var preferences = KVOSelection::PartInfrastructurePreferences();
  if (!preferences) return 1;
  unsigned char first = 0;
  if (FAILED(preferences->GetEditInAssemblyContext(first)) || first == 0) return 1;
  return 0;
}

int KVOZukPartAgentImpl::DisplayQuery() {
  // The answer is remembered, so several picks before one StoreValue raise a single question;
  // StoreValue resets it to NotAsked.
  if (_keepLinkAnswer != NotAsked) return _keepLinkAnswer;
  if (!GetConfirmLinkCreationValue()) return NotAsked;
  // Without a window the link is kept and the text recorded. This answer is not remembered, so
  // each such pick adds an entry.
  if (!FrameWithMainWindow()) {
    _DisplayedMessages.Append(KVOUnicodeString("Automatic keep link confirmation"));
    return KeepLink;
  }
  auto* box = new KVODlgNotify(KVOApplicationFrame::GetFrameMainWindow(),
                               (_agent->GetName().str() + "_LinkWarning").c_str(), kQuestionStyle);
  const KVOUnicodeString title =
      KVOMsgCatalog::BuildMessage(kCatalog, "KVOZukAcquisition.KVOFeatureAgent.KeepLinkWarning.Title",
                                  nullptr, 0, "Selection In Context");
  const KVOUnicodeString text = KVOMsgCatalog::BuildMessage(
      kCatalog, "KVOZukAcquisition.KVOFeatureAgent.KeepLinkWarning.Message", nullptr, 0,
      "Keep link with selected object option is active.\nDo you want to keep the link with the selected "
      "object?");
  int answer = box->DisplayBlocked(text, title);
  switch (answer) {
    case KVODlgNotify::AnswerYes:
      answer = KeepLink;
      break;
    case KVODlgNotify::AnswerNo:
      answer = NoLink;
      break;
    case KVODlgNotify::AnswerCancel:
      answer = CancelSelection;
      break;
    default:
      break;
  }
  // The box was allocated here and is handed to the toolkit for later destruction; do not delete
  // it or use it afterwards.
  box->RequestDelayedDestruction();
  _keepLinkAnswer = answer;
  return answer;
}

void KVOZukPartAgentImpl::ShowFailedImport() {
  // An import that failed without leaving a message ends silently; ProcessPath has already
  // recorded the error status.
  if (_agent->GetMessage().GetLengthInChar() == 0 || !FrameWithMainWindow()) return;
  auto* box = new KVODlgNotify(KVOApplicationFrame::GetFrameMainWindow(),
                               (_agent->GetName().str() + "_ErrorMessage").c_str(), kErrorStyle);
  box->SetFather(_agent);
  box->DisplayBlocked(_agent->GetMessage(),
                      KVOMsgCatalog::BuildMessage(kCatalog, "KVOZukAcquisition.KVOFeatureAgent.Title",
                                                  nullptr, 0, "Selection"));
  box->RequestDelayedDestruction();
}

// Without a frame the notice is recorded as one string, title first, such as "Impossible Selection
// : " followed by the text. With a frame but no main window it is dropped without being recorded.
void KVOZukPartAgentImpl::DisplayMessage(const KVOUnicodeString& title, const KVOUnicodeString& text) {
  if (!KVOApplicationFrame::GetFrame()) {
    _DisplayedMessages.Append(KVOUnicodeString(title.str() + " : " + text.str()));
    return;
  }
  if (!FrameWithMainWindow()) return;
  auto* box =
      new KVODlgNotify(KVOApplicationFrame::GetFrameMainWindow(), title.CastToCharPtr(), kNoticeStyle);
  box->DisplayBlocked(text, title);
  box->RequestDelayedDestruction();
}

void KVOZukPartAgentImpl::CheckLowMemory() {
  if (_detectLowMemory != 1) return;
  const LowMemoryThreshold& threshold = ReadLowMemoryThreshold();
  if (!threshold.set) return;
  int free = -1;
  float used = -1.0f, reserved = -1.0f;
  // A failed measurement never blocks the pick, and the limit itself is allowed: with a threshold
  // of 1500, a use of 1500 passes and 1500.5 throws.
  if (FAILED(KVOCheckAvailableMemory(3, free, used, reserved, 0)) ||
      !(used > static_cast<float>(threshold.megabytes)))
    return;
  auto* error = new KVOMfErrLowMemory("MfErrLowMemory", "KVOMfErrLowMemory");
  char usedText[32], thresholdText[32];
  std::snprintf(usedText, sizeof usedText, "%g", used);
  std::snprintf(thresholdText, sizeof thresholdText, "%d", threshold.megabytes);
  // The order matters to the message: the measured use is the first parameter and the threshold
  // the second.
  const KVOUnicodeString parameters[2] = {KVOUnicodeString(usedText), KVOUnicodeString(thresholdText)};
  error->SetNLSParameters(2, parameters);
  // The dialog engine catches it around the agent's steps and ends the acquisition.
  KVOThrow(error);
}
