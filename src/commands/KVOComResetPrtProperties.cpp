/*
 * Resets the graphic properties of the features found in the current editor's CSO when the command
 * is built. BuildGraph creates the agents and transitions, and OpenPanel then connects those
 * agents to the panel's OK, cancel and close notifications, so it depends on BuildGraph having
 * run. Nothing is changed until OK leads to ResetAction, which handles the features one by one.
 * For each, Reset finds the element that owns the properties, deletes them there, and then
 * dispatches a modification so that the display can follow.
 */
#include "KVOComResetPrtProperties.h"

#include "KVOCommandDeletion.h"
#include "KVOFrmEditor.h"
#include "KVOGofSetServices.h"
#include "KVOIModelEvents.h"
#include "KVOIPrtProperties.h"
#include "KVOMfViewDefs.h"
#include "KVOMsgCatalog.h"
#include "KVOPanelResetPrtProperties.h"
#include "KVOWoxModifyAttribute.h"
#include "KVOWoxServicesForLinearBody.h"
#include "KVOZOLTCSOAnalyse.h"

KVO_IMPLEMENT_CLASS(KVOComResetPrtProperties, Implementation, KVOStateCommand)

namespace {
const char* const kCatalog = "KVOPrtProperties";

void Refresh(KVOBaseUnknown* element) {
  KVOIModelEvents_var events(element);
  // An element without model events is skipped.
  if (!events) return;
  KVOWoxModifyAttribute notification(element->GetImpl(1), KVOWoxChildrenType0);
  events->Dispatch(notification);
}
}  // namespace

KVOComResetPrtProperties::KVOComResetPrtProperties()
    : KVOStateCommand("KVOComResetPrtProperties", 0, KVOCommandModeExclusive) {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  // The feature list then stays empty, and ResetAction has nothing to do.
  if (!editor) return;
  KVOListValKVOBaseUnknown_var found;
  KVOZOLTCSOAnalyse(editor->GetCSO()).Search(found, IID_KVOISpecObject);
  for (const KVOBaseUnknown_var& feature : found) _features.Append(KVOISpecObject_var(feature.get()));
}

KVOComResetPrtProperties::~KVOComResetPrtProperties() {
  for (KVOCommand* owned : {static_cast<KVOCommand*>(_ok), static_cast<KVOCommand*>(_cancel),
                            static_cast<KVOCommand*>(_close), static_cast<KVOCommand*>(_panel)})
    if (owned) KVOCommandDeletion(owned);
  _features.RemoveAll();
}

KVOStatusChangeRC KVOComResetPrtProperties::Activate(KVOCommand*, KVONotification*) {
  // Nothing to do on activation: the work hangs on the transitions of the graph.
  return KVOStatusChangeRCCompleted;
}
KVOStatusChangeRC KVOComResetPrtProperties::Desactivate(KVOCommand*, KVONotification*) {
  return KVOStatusChangeRCCompleted;
}
KVOStatusChangeRC KVOComResetPrtProperties::Cancel(KVOCommand*, KVONotification*) {
  return KVOStatusChangeRCCompleted;
}

KVOString KVOComResetPrtProperties::GetResourceFilename(int level) const {
  return level == 0 ? KVOString(kCatalog) : KVOStateCommand::GetResourceFilename(level - 1);
}
KVOString KVOComResetPrtProperties::GetResourceClass(int level) const {
  return level == 0 ? KVOString("KVOComResetPrtProperties") : KVOStateCommand::GetResourceClass(level - 1);
}
int KVOComResetPrtProperties::IsOtherResourceFile(int level) const {
  return level == 0 ? 1 : KVOStateCommand::IsOtherResourceFile(level - 1);
}

void KVOComResetPrtProperties::BuildGraph() {
  const std::string name = GetName().str();
  _ok = new KVODialogAgent(name + "_OKAgent", 0, KVOCommandModeShared);
  _cancel = new KVODialogAgent(name + "_CancelAgent", 0, KVOCommandModeShared);
  _close = new KVODialogAgent(name + "_CloseAgent", 0, KVOCommandModeShared);

  KVODialogState* initial = GetInitialState("");
  const KVOUnicodeString stateName =
      KVOMsgCatalog::BuildMessage(kCatalog, "KVOPrtProperties.KVOComResetPrtProperties.ResetState.Message",
                                  nullptr, 0, "Reset the feature graphic properties");
  KVODialogState* reset = AddDialogState(KVOString(stateName.str()));
  for (KVODialogAgent* agent : {_ok, _cancel, _close}) reset->AddDialogAgent(agent);
  reset->SetEnterAction(Action(KVO_STATE_METHOD(KVOComResetPrtProperties::CancelAction)));
  reset->SetLeaveAction(Action(KVO_STATE_METHOD(KVOComResetPrtProperties::CancelAction)));

  // This transition has no condition; its action opens the panel on the way to the reset state.
  AddTransition(initial, reset, nullptr, Action(KVO_STATE_METHOD(KVOComResetPrtProperties::OpenPanel)));
  AddTransition(reset, nullptr, IsOutputSetCondition(_ok),
                Action(KVO_STATE_METHOD(KVOComResetPrtProperties::ResetAction)));
  // Cancelling and closing the window share one transition, whose action changes nothing.
  AddTransition(reset, GetCancelState(),
                KVOStateCondition::Or(IsOutputSetCondition(_cancel), IsOutputSetCondition(_close)),
                Action(KVO_STATE_METHOD(KVOComResetPrtProperties::CancelAction)));
}

bool KVOComResetPrtProperties::OpenPanel(void*) {
  // The panel gets the feature when there is exactly one; for none or several it gets a null one.
  // The list is indexed from 1.
  const KVOISpecObject_var single = _features.Size() == 1 ? _features[1] : KVOISpecObject_var();
  _panel = new KVOPanelResetPrtProperties(this, single);
  _panel->Show();
  _ok->AcceptOnNotify(_panel, _panel->GetDiaOKNotification());
  _cancel->AcceptOnNotify(_panel, _panel->GetDiaCANCELNotification());
  _close->AcceptOnNotify(_panel, _panel->GetWindCloseNotification());
  _panel->Build();
  return true;
}

bool KVOComResetPrtProperties::ResetAction(void*) {
  // The children option is static in the panel class, so it is read from there rather than from
  // this panel, but it counts just when a panel was opened.
  const bool children = KVOPanelResetPrtProperties::GetChildrenOption() == 1 && _panel;
  for (const KVOISpecObject_var& feature : _features) Reset(feature, children);
  return true;
}

bool KVOComResetPrtProperties::CancelAction(void*) {
  // There is nothing to undo, since properties are deleted in ResetAction alone; the same method
  // also serves as the reset state's enter and leave action.
  return true;
}

void KVOComResetPrtProperties::Reset(const KVOISpecObject_var& feature, bool children) {
  KVOBaseUnknown* object = feature.get();
  if (!object) return;
  // owner is the element whose properties are deleted, refreshed the one told to update. Both
  // start as the feature and may part ways below.
  KVOBaseUnknown_var owner(object);
  KVOBaseUnknown_var refreshed(object);
  // Solid and surface sets keep their own properties; the redirection is for other features that
  // impact a shape body.
  if (KVOGofSetServices::IsASolidSet(object) != S_OK && KVOGofSetServices::IsASurfaceSet(object) != S_OK &&
      KVOWoxServicesForLinearBody::WhichImpacts(object) == KVOWoxShapeBodyImpact) {
    KVOBaseUnknown_var surfacic;
    // Without a surfacic owner the feature itself remains the owner.
    if (KVOWoxServicesForLinearBody::GetSurfacicOwnerForVisProperties(object, surfacic) == S_OK && surfacic)
      owner = surfacic;
    KVOListValKVOBaseUnknown_var* impacts = nullptr;
    KVOWoxServicesForLinearBody::GetVisPropertiesImpactsInShapeBody(owner.get(), &impacts, 0,
                                                                    KVOUnicodeString(MfUnsetView));
    // Takes over the list the call handed back, so it is freed when the block ends; a null list is
    // fine.
    std::unique_ptr<KVOListValKVOBaseUnknown_var> owned(impacts);
    // The first impact replaces the feature as the element to refresh; with an empty list the
    // feature stays.
    if (impacts && impacts->Size() > 0 && (*impacts)[1]) refreshed = (*impacts)[1];
  }
  KVOIPrtProperties_var properties(owner.get());
  // An owner without KVOIPrtProperties ends the reset here, with nothing deleted or refreshed.
  if (!properties) return;
  properties->DeleteVisProperties();
  // Filled by DeleteFaceColors; it stays empty without the children option, so the last loop then
  // does nothing.
  KVOListValKVOBaseUnknown_var touched;
  if (children) {
    // The children are those of the feature itself when its properties live on another element.
    KVOIPrtProperties_var descendants(KVOIdentityOf(owner.get()) == KVOIdentityOf(object) ? owner.get()
                                                                                          : object);
    if (descendants) descendants->DeleteFaceColors(touched);
  }
  // Refreshing comes after both deletions, so whoever reacts to the event reads the properties as
  // they now are.
  Refresh(refreshed.get());
  for (const KVOBaseUnknown_var& element : touched) Refresh(element.get());
}

KVOCommand* fctCreateKVOComResetPrtProperties(void*) {
  return new KVOComResetPrtProperties;
}
