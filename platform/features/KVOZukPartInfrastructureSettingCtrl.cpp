/*
 * Holds the part-infrastructure settings of the process in one controller and maps each typed call
 * to a named entry of its table. A getter reads the entry as a flag or an integer, a setter writes
 * it, and an Info getter describes it without giving its value through a separate argument. Method
 * names and entry names often differ, and it is the entry name that change notifications carry.
 * The names are plain strings the compiler does not check, so a renamed entry must be changed in
 * the table and in each method that uses it. The controller is made at load time and shared by all
 * who ask for it.
 */
#include "KVOZukPartInfrastructureSettingCtrl.h"

#include "KVOComponentRegistrar.h"
#include "KVODruPartInfrastructureNotification.h"

KVO_IMPLEMENT_CLASS(KVOZukPartInfrastructureSettingCtrl, Implementation, KVOSysSettingController)
KVO_BOA(KVOIDruPartInfrastructureSettingAtt, KVOZukPartInfrastructureSettingCtrl)
KVO_BOA(KVOIDruProPartInfrastructureSettingAtt, KVOZukPartInfrastructureSettingCtrl)

// The names are those the change notification carries.
KVOZukPartInfrastructureSettingCtrl::KVOZukPartInfrastructureSettingCtrl()
    : KVOSysSettingController("KVOZukPartInfrastructureSettingCtrl", RepositoryName(),
                              {
                                  {"OnlyCurrentSolidSetInGeometry", true, 0},
                                  {"OnlyCurrentOperatedSolidSetInGeometry", true, 0},
                                  {"DisplayGeometryAfterCurrent", true, 0},
                                  {"ParametersInGeometry", true, 0},
                                  {"ConstraintsInGeometry", true, 0},
                                  {"ExternalReferencesNodeInTree", true, 0},
                                  {"ConstraintsNodeInTree", true, 0},
                                  {"ParametersNodeInTree", true, 0},
                                  {"RelationsNodeInTree", true, 0},
                                  {"HybridDesignMode", true, 0},
                                  {"UpdateMode", false, 1},
                                  {"StopUpdateOnError", true, 1},
                                  {"UpdateFollowUpDisplay", true, 0},
                                  {"SynchronizeLinksBeforeUpdate", true, 0},
                                  {"UpdateLinkedExternalReferences", true, 0},
                                  {"ShowFeatureInputsInTree", true, 0},
                                  {"ExpandBodiesInTree", true, 1},
                                  {"KeepLinkWithSelectedObject", true, 1},
                                  {"ConfirmLinkCreation", true, 0},
                                  {"RestrictSelectionToPublications", true, 0},
                                  {"AggregatedElementSelection", true, 0},
                                  {"SwitchUpdateMode", false, 0},
                                  {"CreateGeometricalSet", true, 0},
                                  {"CreateOrderedGeometricalSet", true, 0},
                                  {"NewPartPanel", true, 1},
                                  {"InfrastructureOption", false, 0},
                                  // Read through the selection and part-document settings.
                                  {"SynchroUpdateMode", false, 0},
                                  {"DeleteSketchMode", false, 0},
                                  {"ImportsVisualizationMode", false, 0},
                                  {"UseRootContext", true, 0},
                                  {"ImportRefRefMode", false, 0},
                                  {"CreateAxisSystemMode", true, 0},
                                  {"CreateWorkingSupportMode", true, 0},
                                  {"UnderAxisSystemsNodeMode", true, 0},
                                  {"WireframeCreationMode", false, 0},
                              }) {}

namespace {
// Creation by name answers the shared controller, so two requests for the name see the same
// values.
KVOBaseUnknown* Create() {
  return KVOZukPartInfrastructureSettingCtrl::Instance();
}
// Hands over the address of Create under the controller's name; the controller itself is reached
// when Create is called.
const KVOComponentRegistrar kRegistrar("KVOZukPartInfrastructureSettingCtrl", &Create);

// Made at load time, so that no test or session sees it appear.
const bool kMadeAtLoad = (KVOZukPartInfrastructureSettingCtrl::Instance(), true);
}  // namespace

// The first call makes the controller, later ones answer the same pointer. Callers that keep it
// beyond the call take their own reference.
KVOZukPartInfrastructureSettingCtrl* KVOZukPartInfrastructureSettingCtrl::Instance() {
  static KVOZukPartInfrastructureSettingCtrl* controller = [] {
    auto* c = new KVOZukPartInfrastructureSettingCtrl();
    // Not given back here, which keeps the controller alive when callers release the references
    // they took.
    c->AddRef();  // the process's own reference
    return c;
  }();
  return controller;
}

// Makes a new notification at each call and keeps no pointer to it. The setting's name goes in
// twice, in the setting info with the controller's name and in the list of changed settings, so a
// listener can find it by either way.
KVOSysSettingCtrlNotif* KVOZukPartInfrastructureSettingCtrl::MakeNotification(const Setting& setting) const {
  auto* n = new KVODruPartInfrastructureNotification(KVOSettingInfo(GetControllerName(), setting.name));
  n->AddChangedSetting(setting.name);
  return n;
}

// The entry name differs from the method's: a change of this mode is notified as
// OnlyCurrentSolidSetInGeometry.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetOnlyCurrentSolidMode(unsigned char& v) {
  return ReadFlag("OnlyCurrentSolidSetInGeometry", v);
}
// The body mode has its own entry, with Operated in its name, apart from the solid mode's above;
// the two can be on together.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetOnlyCurrentBodyMode(unsigned char& v) {
  return ReadFlag("OnlyCurrentOperatedSolidSetInGeometry", v);
}
// Stored as DisplayGeometryAfterCurrent, the name to look for in a notification.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetFutureGeometryMode(unsigned char& v) {
  return ReadFlag("DisplayGeometryAfterCurrent", v);
}
// Concerns parameters in the geometry; their node in the tree is a separate entry, read by
// GetParametersNodeInTree.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetParameterDisplayMode(unsigned char& v) {
  return ReadFlag("ParametersInGeometry", v);
}
// Reads the constraints entry alone; the parameters' entry is read by GetParameterDisplayMode.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetConstraintsAndParametersUnderGeometry(unsigned char& v) {
  return ReadFlag("ConstraintsInGeometry", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetExternalReferencesNodeInTree(unsigned char& v) {
  return ReadFlag("ExternalReferencesNodeInTree", v);
}
// Independent of ConstraintsInGeometry: constraints can show in one place and not in the other.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetConstraintsNodeInTree(unsigned char& v) {
  return ReadFlag("ConstraintsNodeInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetParametersNodeInTree(unsigned char& v) {
  return ReadFlag("ParametersNodeInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetRelationsNodeInTree(unsigned char& v) {
  return ReadFlag("RelationsNodeInTree", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetHybridDesignMode(unsigned char& v) {
  return ReadFlag("HybridDesignMode", v);
}
// Read as an integer, not a flag, and 1 in the table, so a reader must not take 0 as the starting
// mode.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetUpdateMode(int& v) {
  return ReadSetting("UpdateMode", v);
}
// Starts at 1, unlike the other update flags next to it, which start at 0.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetStopUpdateOnError(unsigned char& v) {
  return ReadFlag("StopUpdateOnError", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetUpdateFollowUpDisplay(unsigned char& v) {
  return ReadFlag("UpdateFollowUpDisplay", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetSynchronizeLinksBeforeUpdate(unsigned char& v) {
  return ReadFlag("SynchronizeLinksBeforeUpdate", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetUpdateLinkedExternalReferences(unsigned char& v) {
  return ReadFlag("UpdateLinkedExternalReferences", v);
}

HRESULT KVOZukPartInfrastructureSettingCtrl::GetShowFeatureInputsInTree(unsigned char& v) {
  return ReadFlag("ShowFeatureInputsInTree", v);
}
// On in the table, while ShowFeatureInputsInTree above starts off.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetExpandBodiesInTree(unsigned char& v) {
  return ReadFlag("ExpandBodiesInTree", v);
}
// Fills info for the same entry GetConstraintsNodeInTree reads, so the two names must stay equal.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetConstraintsNodeInTreeInfo(KVOSettingInfo& info) {
  return GetSettingInfo("ConstraintsNodeInTree", info);
}

// Any non-zero byte is written as 1, so 255 and 1 store the same value; the flag setters below do
// likewise.
HRESULT KVOZukPartInfrastructureSettingCtrl::SetOnlyCurrentSolidMode(unsigned char v) {
  return WriteSetting("OnlyCurrentSolidSetInGeometry", v ? 1 : 0);
}
// Writes only its own entry: turning this mode on does not turn the solid mode off.
HRESULT KVOZukPartInfrastructureSettingCtrl::SetOnlyCurrentBodyMode(unsigned char v) {
  return WriteSetting("OnlyCurrentOperatedSolidSetInGeometry", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetFutureGeometryMode(unsigned char v) {
  return WriteSetting("DisplayGeometryAfterCurrent", v ? 1 : 0);
}

// On in the table, while the confirmation flag below starts off.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetKeepLinkWithSelectedObject(unsigned char& v) {
  return ReadFlag("KeepLinkWithSelectedObject", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetConfirmLinkCreation(unsigned char& v) {
  return ReadFlag("ConfirmLinkCreation", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetRestrictSelectionToPublications(unsigned char& v) {
  return ReadFlag("RestrictSelectionToPublications", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetAggregatedElementSelection(unsigned char& v) {
  return ReadFlag("AggregatedElementSelection", v);
}
// An entry of its own, apart from UpdateMode: it is an integer starting at 0, where UpdateMode
// starts at 1.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetSwitchUpdateMode(int& v) {
  return ReadSetting("SwitchUpdateMode", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetOnlyCurrentSolidModeInfo(KVOSettingInfo& info) {
  return GetSettingInfo("OnlyCurrentSolidSetInGeometry", info);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetOnlyCurrentBodyModeInfo(KVOSettingInfo& info) {
  return GetSettingInfo("OnlyCurrentOperatedSolidSetInGeometry", info);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetFutureGeometryModeInfo(KVOSettingInfo& info) {
  return GetSettingInfo("DisplayGeometryAfterCurrent", info);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetAggregatedElementSelectionInfo(KVOSettingInfo& info) {
  return GetSettingInfo("AggregatedElementSelection", info);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetSwitchUpdateModeInfo(KVOSettingInfo& info) {
  return GetSettingInfo("SwitchUpdateMode", info);
}

// Leaves ConfirmLinkCreation as it is; a caller that wants both changed makes two calls.
HRESULT KVOZukPartInfrastructureSettingCtrl::SetKeepLinkWithSelectedObject(unsigned char v) {
  return WriteSetting("KeepLinkWithSelectedObject", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetConfirmLinkCreation(unsigned char v) {
  return WriteSetting("ConfirmLinkCreation", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetRestrictSelectionToPublications(unsigned char v) {
  return WriteSetting("RestrictSelectionToPublications", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetAggregatedElementSelection(unsigned char v) {
  return WriteSetting("AggregatedElementSelection", v ? 1 : 0);
}
// The value goes on as given, neither folded to 0 or 1 like the flags nor limited to a range here.
HRESULT KVOZukPartInfrastructureSettingCtrl::SetSwitchUpdateMode(int v) {
  return WriteSetting("SwitchUpdateMode", v);
}

// Geometrical sets and ordered ones have separate entries, both 0 in the table, so either, both or
// neither can be on.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetCreateGeometricalSetMode(unsigned char& v) {
  return ReadFlag("CreateGeometricalSet", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetCreateOrderedGeometricalSetMode(unsigned char& v) {
  return ReadFlag("CreateOrderedGeometricalSet", v);
}
// Starts at 1, unlike the two set-creation flags above.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetNewPartPanelMode(unsigned char& v) {
  return ReadFlag("NewPartPanel", v);
}
// An integer from 0 to 2 as far as SetInfrastructureOption writes it, and 0 in the table.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetInfrastructureOption(int& v) {
  return ReadSetting("InfrastructureOption", v);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetHybridDesignModeInfo(KVOSettingInfo& info) {
  return GetSettingInfo("HybridDesignMode", info);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetCreateGeometricalSetModeInfo(KVOSettingInfo& info) {
  return GetSettingInfo("CreateGeometricalSet", info);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetCreateOrderedGeometricalSetModeInfo(KVOSettingInfo& info) {
  return GetSettingInfo("CreateOrderedGeometricalSet", info);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetNewPartPanelModeInfo(KVOSettingInfo& info) {
  return GetSettingInfo("NewPartPanel", info);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetInfrastructureOptionInfo(KVOSettingInfo& info) {
  return GetSettingInfo("InfrastructureOption", info);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetKeepLinkWithSelectedObjectInfo(KVOSettingInfo& info) {
  return GetSettingInfo("KeepLinkWithSelectedObject", info);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::GetConfirmLinkCreationInfo(KVOSettingInfo& info) {
  return GetSettingInfo("ConfirmLinkCreation", info);
}
// Describes UpdateMode, not SwitchUpdateMode, which has its own Info getter.
HRESULT KVOZukPartInfrastructureSettingCtrl::GetUpdateModeInfo(KVOSettingInfo& info) {
  return GetSettingInfo("UpdateMode", info);
}
// Only the entry is written; the two set-creation flags below keep their values whatever the
// hybrid mode becomes.
HRESULT KVOZukPartInfrastructureSettingCtrl::SetHybridDesignMode(unsigned char v) {
  return WriteSetting("HybridDesignMode", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetCreateGeometricalSetMode(unsigned char v) {
  return WriteSetting("CreateGeometricalSet", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetCreateOrderedGeometricalSetMode(unsigned char v) {
  return WriteSetting("CreateOrderedGeometricalSet", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetNewPartPanelMode(unsigned char v) {
  return WriteSetting("NewPartPanel", v ? 1 : 0);
}
HRESULT KVOZukPartInfrastructureSettingCtrl::SetInfrastructureOption(int v) {
  // Both ends count: 0 and 2 are written, while -1 and 3 give E_INVALIDARG and the stored option
  // stays.
  return v >= 0 && v <= 2 ? WriteSetting("InfrastructureOption", v) : E_INVALIDARG;
}
