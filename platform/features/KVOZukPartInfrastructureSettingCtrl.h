/*
 * Gives typed access to the part-infrastructure settings on top of a general setting controller.
 * Callers fetch the shared object through Instance and work with it directly or through one of its
 * two interfaces. A getter hands its value back through the reference argument and its outcome
 * through the HRESULT; a setter takes the new value and reports in the same way. The tree and
 * update settings can be read here but have no setter in this class, SwitchUpdateMode excepted.
 */
#pragma once
// The part-infrastructure setting controller, made by name ("KVOZukPartInfrastructureSettingCtrl"),
// one per process. Values live in the setting repository "PartInfrastructure"; every change publishes a
// KVODruPartInfrastructureNotification naming the setting.
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"
#include "KVOSysSettingController.h"

// One object carries the controller and both interfaces, so a pointer to either interface leads to
// the same stored values.
class KVOZukPartInfrastructureSettingCtrl : public KVOSysSettingController,
                                            public KVOIDruPartInfrastructureSettingAtt,
                                            public KVOIDruProPartInfrastructureSettingAtt {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOZukPartInfrastructureSettingCtrl, KVOSysSettingController,
                     KVOIDruPartInfrastructureSettingAtt, KVOIDruProPartInfrastructureSettingAtt)
 public:
  // The process's controller, without a reference for the caller.
  static KVOZukPartInfrastructureSettingCtrl* Instance();
  // Static, so that a subscriber can name the event without fetching a controller first.
  static const char* ChangeEvent() { return Param_Updated(); }
  static const char* RepositoryName() { return "PartInfrastructure"; }

  // The virtual form of ChangeEvent, for callers that hold a base pointer; it goes through the
  // static one so that the two names cannot drift apart.
  const char* GetChangeEventName() override { return ChangeEvent(); }
  // Test the HRESULT before using value: a failed read is reported there, not by a special value.
  HRESULT GetOnlyCurrentSolidMode(unsigned char& value) override;
  HRESULT GetOnlyCurrentBodyMode(unsigned char& value) override;
  HRESULT GetFutureGeometryMode(unsigned char& value) override;
  HRESULT GetParameterDisplayMode(unsigned char& value) override;
  HRESULT GetConstraintsAndParametersUnderGeometry(unsigned char& value) override;
  HRESULT GetExternalReferencesNodeInTree(unsigned char& value) override;
  HRESULT GetConstraintsNodeInTree(unsigned char& value) override;
  HRESULT GetParametersNodeInTree(unsigned char& value) override;
  HRESULT GetRelationsNodeInTree(unsigned char& value) override;
  HRESULT GetHybridDesignMode(unsigned char& value) override;
  // An int, unlike the flags around it. UpdateMode, SwitchUpdateMode and InfrastructureOption need
  // an int variable, since a reference to int does not bind to an unsigned char.
  HRESULT GetUpdateMode(int& value) override;
  HRESULT GetStopUpdateOnError(unsigned char& value) override;
  HRESULT GetUpdateFollowUpDisplay(unsigned char& value) override;
  HRESULT GetSynchronizeLinksBeforeUpdate(unsigned char& value) override;
  HRESULT GetUpdateLinkedExternalReferences(unsigned char& value) override;
  HRESULT GetShowFeatureInputsInTree(unsigned char& value) override;
  HRESULT GetExpandBodiesInTree(unsigned char& value) override;
  // Describes the setting instead of giving its value. Not every setting has such a companion:
  // StopUpdateOnError, for example, has a getter alone.
  HRESULT GetConstraintsNodeInTreeInfo(KVOSettingInfo& info) override;
  HRESULT GetKeepLinkWithSelectedObject(unsigned char& value) override;
  HRESULT GetConfirmLinkCreation(unsigned char& value) override;
  HRESULT GetRestrictSelectionToPublications(unsigned char& value) override;
  HRESULT GetAggregatedElementSelection(unsigned char& value) override;
  // Kept apart from UpdateMode: this one also has a setter, while UpdateMode is read-only in this
  // class.
  HRESULT GetSwitchUpdateMode(int& value) override;
  HRESULT GetOnlyCurrentSolidModeInfo(KVOSettingInfo& info) override;
  HRESULT GetOnlyCurrentBodyModeInfo(KVOSettingInfo& info) override;
  HRESULT GetFutureGeometryModeInfo(KVOSettingInfo& info) override;
  HRESULT GetAggregatedElementSelectionInfo(KVOSettingInfo& info) override;
  HRESULT GetSwitchUpdateModeInfo(KVOSettingInfo& info) override;
  HRESULT GetCreateGeometricalSetMode(unsigned char& value) override;
  HRESULT GetCreateOrderedGeometricalSetMode(unsigned char& value) override;
  HRESULT GetNewPartPanelMode(unsigned char& value) override;
  HRESULT GetInfrastructureOption(int& value) override;
  HRESULT GetHybridDesignModeInfo(KVOSettingInfo& info) override;
  HRESULT GetCreateGeometricalSetModeInfo(KVOSettingInfo& info) override;
  HRESULT GetCreateOrderedGeometricalSetModeInfo(KVOSettingInfo& info) override;
  HRESULT GetNewPartPanelModeInfo(KVOSettingInfo& info) override;
  HRESULT GetInfrastructureOptionInfo(KVOSettingInfo& info) override;
  HRESULT GetKeepLinkWithSelectedObjectInfo(KVOSettingInfo& info) override;
  HRESULT GetConfirmLinkCreationInfo(KVOSettingInfo& info) override;
  HRESULT GetUpdateModeInfo(KVOSettingInfo& info) override;

  // Each setter below has a getter of the same name and value type, so a change can be read back;
  // the reverse does not hold.
  HRESULT SetOnlyCurrentSolidMode(unsigned char value) override;
  HRESULT SetOnlyCurrentBodyMode(unsigned char value) override;
  HRESULT SetFutureGeometryMode(unsigned char value) override;
  HRESULT SetKeepLinkWithSelectedObject(unsigned char value) override;
  HRESULT SetConfirmLinkCreation(unsigned char value) override;
  // The one setter here whose setting has no Info getter.
  HRESULT SetRestrictSelectionToPublications(unsigned char value) override;
  HRESULT SetAggregatedElementSelection(unsigned char value) override;
  HRESULT SetSwitchUpdateMode(int value) override;
  HRESULT SetHybridDesignMode(unsigned char value) override;
  HRESULT SetCreateGeometricalSetMode(unsigned char value) override;
  HRESULT SetCreateOrderedGeometricalSetMode(unsigned char value) override;
  HRESULT SetNewPartPanelMode(unsigned char value) override;
  HRESULT SetInfrastructureOption(int value) override;

 protected:
  // Another controller over the same settings, for a host that makes one per request.
  KVOZukPartInfrastructureSettingCtrl();
  // Overridden so that a change is announced with this controller's own notification type; the
  // setting passed in supplies the name it carries.
  KVOSysSettingCtrlNotif* MakeNotification(const Setting& setting) const override;
};
