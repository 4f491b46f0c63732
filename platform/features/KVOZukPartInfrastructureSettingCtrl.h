#pragma once
// The part-infrastructure setting controller, made by name ("KVOZukPartInfrastructureSettingCtrl").
// One controller per process, so that whoever subscribes to its change event on one instantiation
// still hears it after releasing it. Values live in the setting repository "PartInfrastructure"; a
// setting never written reads as its default. Every write that changes a value publishes a
// KVODruPartInfrastructureNotification naming the setting.
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"

class KVOSettingRepository;

class KVOZukPartInfrastructureSettingCtrl : public KVOIDruPartInfrastructureSettingAtt,
                                            public KVOIDruProPartInfrastructureSettingAtt {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOZukPartInfrastructureSettingCtrl, KVOBaseUnknown, KVOIDruPartInfrastructureSettingAtt,
                     KVOIDruProPartInfrastructureSettingAtt)
 public:
  // The process's controller, without a reference for the caller.
  static KVOZukPartInfrastructureSettingCtrl* Instance();
  static const char* ChangeEvent() { return "Param_Updated"; }
  static const char* RepositoryName() { return "PartInfrastructure"; }

  const char* GetChangeEventName() override { return ChangeEvent(); }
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
  HRESULT GetUpdateMode(int& value) override;
  HRESULT GetStopUpdateOnError(unsigned char& value) override;
  HRESULT GetUpdateFollowUpDisplay(unsigned char& value) override;
  HRESULT GetSynchronizeLinksBeforeUpdate(unsigned char& value) override;
  HRESULT GetUpdateLinkedExternalReferences(unsigned char& value) override;

  HRESULT SetOnlyCurrentSolidMode(unsigned char value) override;
  HRESULT SetOnlyCurrentBodyMode(unsigned char value) override;
  HRESULT SetFutureGeometryMode(unsigned char value) override;

  // Any setting by the name its change notification carries (the host's options, tests). E_INVALIDARG
  // for a name the controller does not hold, or a boolean setting given another value than 0 or 1.
  HRESULT WriteSetting(const char* name, int value);
  // Back to the defaults, publishing the names of the settings that changed.
  HRESULT ResetSettings();

 private:
  KVOZukPartInfrastructureSettingCtrl() = default;
  HRESULT ReadFlag(const char* name, unsigned char& value);
  HRESULT ReadValue(const char* name, int& value);
  KVOSettingRepository* Repository();
};
