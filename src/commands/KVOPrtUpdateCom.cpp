/*
 * Feeds the elements to update to a driver, runs it between the opening and the commit of an
 * engine transaction, then has it write the report. Both constructors begin with Prepare, which
 * sets _driver, and choose elements and options from the argument or from the feature given. They
 * then either call UpdateCom, which runs at once, or leave the run to Activate. Both ways end in
 * Run and then a delayed destruction, so a command updates once.
 */
#include "KVOPrtUpdateCom.h"

#include "KVOCommandHeader.h"
#include "KVODiaNoEngine.h"
#include "KVODocument.h"
#include "KVOFecAutoSaveCommit.h"
#include "KVOFrmEditor.h"
#include "KVOIContainer.h"
#include "KVOIExternalLinks.h"
#include "KVOILinkableObject.h"
#include "KVOISynchronize.h"
#include "KVOIUIActivate.h"
#include "KVOMsgCatalog.h"
#include "KVOPathElement.h"
#include "KVOPrtUpdateCommandSelector.h"
#include "KVOPrtUpdateSettings.h"
#include "KVOUILevelManager.h"
#include "KVOUpdateUI.h"
#include "KVOZOLTCSOAnalyse.h"
#include "KVOZOLTNotify.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_CLASS(KVOPrtUpdateCom, Implementation, KVOCommand)

namespace {
const char* const kCatalog = "KVOHalvorn";
constexpr unsigned int kConstraintNoticeStyle = 0x4000000;

const KVOString& PartUpdate() {
  static const KVOString text("PartUpdate");
  return text;
}
const KVOString& ForUpdate() {
  static const KVOString text("ForUpdate");
  return text;
}

// Whether the object's document has an external link not yet in step.
bool HasUnsynchronizedLink(KVOBaseUnknown* object) {
  // A missing interface, a missing document or a failed listing counts as no unsynchronised link,
  // so the update is not held back by them.
  KVOILinkableObject_var linkable(object);
  KVODocument* document = linkable ? linkable->GetDocument() : nullptr;
  KVOIExternalLinks_var links(document ? static_cast<KVOBaseUnknown*>(document) : nullptr);
  KVOListValKVOBaseUnknown_var list;
  if (!links || FAILED(links->ListLinks(list))) return false;
  for (const KVOBaseUnknown_var& link : list) {
    KVOISynchronize_var synchronize(link);
    // Starts at -1 because 0 is the value that means out of step: a link that leaves the state
    // unset is not taken for one.
    int state = -1;
    if (synchronize && SUCCEEDED(synchronize->GetSynchronizationState(state)) && state == 0) return true;
  }
  return false;
}
}  // namespace

KVOPrtUpdateCom::KVOPrtUpdateCom(KVOString* argument)
    : KVOCommand(nullptr, "KVOPrtUpdateCom", KVOCommandModeShared) {
  if (!Prepare()) return;
  if (argument) _argument = *argument;
  // _argument is copied before this, so putting the header back to "PartUpdate" cannot change the
  // branch this command takes below.
  if (KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList("UpdateHeader"))
    header->SetArgument(PartUpdate());
  KVOBaseUnknown_var active(KVOZOLTServices::UIActiveObject());
  const int updateMode = KVOPrtUpdateSettings::UpdateMode();
  const int followUp = KVOPrtUpdateSettings::FollowUpDisplay();
  const std::string& arg = _argument.str();
  if (arg == "PartUpdate" || arg == "PartUpdateKeepReport") {
    _driver->AddElement(active);
    _driver->SetProgressArg(1);
    _driver->SetUpdateStopArg(1);
    if (followUp) _driver->SetUpdateVisuArg(1);
    if (arg == "PartUpdateKeepReport") _driver->SetDestroyOldReport(0);
    // The run is left to Activate, and the return keeps UpdateCom from running the driver here as
    // well.
    RequestStatusChange(ActivationRequest);
    return;
  }
  if (arg == "AutoUpdate" || arg == "AutoUpdateKeepReport") {
    // In another update mode no element is added, yet the driver still runs in UpdateCom, with
    // nothing of its own to update.
    if (updateMode == 1) _driver->AddElement(active);
    if (arg == "AutoUpdateKeepReport") _driver->SetDestroyOldReport(0);
  } else if (arg == "FeatureUpdate") {
    // A container found in the selection wins; a specification object is looked for only when
    // there is none.
    KVOBaseUnknown_var element = KVOZOLTCSOAnalyse::CSOSearch(IID_KVOIContainer, 1);
    if (!element) element = KVOZOLTCSOAnalyse::CSOSearch(IID_KVOISpecObject, 0);
    // A constraint gets a message in place of an update. The return matters: UpdateCom would run
    // the driver and ask for destruction a second time.
    if (element && element->GetImpl()->IsAKindOf("ConstraintPRT")) {
      new KVOZOLTNotify(KVOMsgCatalog::BuildMessage(kCatalog, "NoLocalUpdateOnConstraint"),
                        KVOMsgCatalog::BuildMessage(kCatalog, "ProgressDlg_.Title"), kConstraintNoticeStyle);
      RequestDelayedDestruction();
      return;
    }
    _driver->AddElement(element);
    _driver->SetUpdateAllArg(0);
    _driver->SetProgressArg(1);
  } else if (arg == "UpdatePrevUI" && updateMode == 1) {
    // The first element met from the leaf is taken off before the search, so what is updated comes
    // from the rest of the active path.
    KVOPathElement path = KVOZOLTServices::UIActivePath();
    path.InitToLeafElement();
    path.RemoveElement(path.NextFatherElement());
    void* out = nullptr;
    if (path.Search(IID_KVOIUIActivate, &out) == S_OK && out) {
      KVOBaseUnknown_var previous;
      previous.Attach(static_cast<KVOBaseUnknown*>(out));  // found with one reference
      _driver->AddElement(previous);
    }
  }
  UpdateCom();
}

KVOPrtUpdateCom::KVOPrtUpdateCom(const KVOISpecObject_var& feature, int automatic, int notice, int,
                                 KVOCommandMode mode)
    : KVOCommand(nullptr, "KVOPrtUpdateCom", mode), _notice(notice) {
  // At 0, Activate goes straight to Run and does not offer the synchronisation of links.
  _firstActivation = 0;
  if (!Prepare()) return;
  // A given feature wins over automatic. With a null feature and automatic 0, nothing is added.
  if (feature)
    _driver->AddElement(KVOBaseUnknown_var(feature.get()));
  else if (automatic == 1 && KVOPrtUpdateSettings::UpdateMode() == 1)
    _driver->AddElement(KVOBaseUnknown_var(KVOZOLTServices::UIActiveObject()));
  if (automatic == 0) _driver->SetUpdateAllArg(0);
  if (mode == KVOCommandModeShared) UpdateCom();
}

KVOPrtUpdateCom::~KVOPrtUpdateCom() = default;

bool KVOPrtUpdateCom::Prepare() {
  // It runs under the selector the frame had before any error panel.
  SetFather(KVOPrtUpdateCommandSelector::GetTopCommandSelector());
  KVOUpdateUI* driver = nullptr;
  KVOUpdateUI::CreateUpdateUI(driver);
  if (!driver) return false;
  _driver = KVOClassHandle<KVOUpdateUI>(driver);
  _driver->SetAction(KVOUpdateUI::UpdateAction);
  return true;
}

// Hands over only when every test holds, the walk through the links coming last. In that case it
// returns without asking for destruction, since the command must live to be activated again; that
// second activation finds _firstActivation at 0 and updates. If the "UpdateAllLink" header is not
// found, the update runs right away.
KVOStatusChangeRC KVOPrtUpdateCom::Activate(KVOCommand*, KVONotification*) {
  const std::string& arg = _argument.str();
  if ((arg == "PartUpdate" || arg == "PartUpdateKeepReport") && _firstActivation &&
      KVOUILevelManager::IsActive(KVOUILevelManager::IRD_UPDATE_WITH_SYNC) &&
      KVOPrtUpdateSettings::SynchronizeLinksBeforeUpdate() == 1 &&
      HasUnsynchronizedLink(KVOZOLTServices::UIActiveObject())) {
    if (KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList("UpdateAllLink")) {
      header->SetArgument(ForUpdate());
      header->StartCommand();
      // Offered once: the next activation updates.
      _firstActivation = 0;
      return 0;
    }
  }
  Run();
  RequestDelayedDestruction();
  _firstActivation = 0;
  return 0;
}

// Without a driver, an editor or its engine nothing is run and nothing reported. The report comes
// last because the driver knows its errors only after its own Run.
void KVOPrtUpdateCom::Run() {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVODiaNoEngine* engine = editor ? editor->GetNoEngine() : nullptr;
  if (!_driver || !engine) return;
  const int transaction = engine->NewTransaction(0);
  _driver->Run();
  engine->CommitTransaction(transaction, transaction);
  // The engine keeps one transaction open for what comes next.
  engine->NewTransaction(0);
  KVOFecAutoSaveCommit();
  // A notice needs both _notice and an error on the driver's first element. The constructor that
  // takes an argument leaves _notice at 0, so its errors go to the panel.
  const KVOUpdateUI::ReportMode mode =
      _notice && _driver->IsElementInError(1) ? KVOUpdateUI::NoticeReport : KVOUpdateUI::PanelReport;
  _driver->CreateReport(mode);
}

void KVOPrtUpdateCom::UpdateCom() {
  Run();
  RequestDelayedDestruction();
}

KVOCommand* fctCreateKVOPrtUpdateCom(KVOString* argument) {
  return new KVOPrtUpdateCom(argument);
}
