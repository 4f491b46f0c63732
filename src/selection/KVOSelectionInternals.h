#pragma once
// What the agents' files share; not exported.
#include "KVOHandle.h"
#include "KVOIDruPartInfrastructurePreferencesAtt.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOInstantiateComponent.h"
#include "KVOPathElement.h"
#include "KVOZukIntraPartAgent.h"
#include "KVOZukPartAgent.h"

namespace KVOSelection {

// A path with one reference for the caller, taken from what the handle holds.
inline KVOPathElement* Handed(const KVOClassHandle<KVOPathElement>& path) {
  if (path) path->AddRef();
  return path.get();
}

// The element nearest the leaf that answers the interface, as that interface; null when none does.
template <class I>
KVOHandle<I> FindOnPath(const KVOPathElement* path) {
  void* out = nullptr;
  KVOHandle<I> found;
  if (path && path->FindElement(I::ClassId(), &out) == S_OK)
    found.Attach(static_cast<I*>(out));  // takes over
  return found;
}

// The settings controllers, made by name for each use; null when they cannot be.
inline KVOIDruPartInfrastructureSettingAtt_var PartInfrastructureSettings() {
  void* out = nullptr;
  KVOIDruPartInfrastructureSettingAtt_var settings;
  if (KVOInstantiateComponent("KVOZukPartInfrastructureSettingCtrl", IID_KVOIDruPartInfrastructureSettingAtt,
                              &out) == S_OK)
    settings.Attach(static_cast<KVOIDruPartInfrastructureSettingAtt*>(out));  // takes over the reference
  return settings;
}

inline KVOIDruPartInfrastructurePreferencesAtt_var PartInfrastructurePreferences() {
  void* out = nullptr;
  KVOIDruPartInfrastructurePreferencesAtt_var preferences;
  if (KVOInstantiateComponent("KVOZukPartInfrastructurePreferencesCtrl",
                              IID_KVOIDruPartInfrastructurePreferencesAtt, &out) == S_OK)
    preferences.Attach(
        static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out));  // takes over the reference
  return preferences;
}

// A flag setting read through the controller; 0 when the controller or the read fails.
inline unsigned char SettingFlag(HRESULT (KVOIDruPartInfrastructureSettingAtt::*read)(unsigned char&)) {
  KVOIDruPartInfrastructureSettingAtt_var settings = PartInfrastructureSettings();
  unsigned char value = 0;
  if (!settings || FAILED((settings.get()->*read)(value))) return 0;
  return value;
}

// The extra steps of part and intra-part agents are the agent's own, which commands override; any other
// agent runs the implementation's.
template <class Step>
KVOPathElement* OnExtraSteps(KVOFeatureAgent* agent, KVOZukPartAgentImpl* implementation, Step step) {
  if (auto* part = dynamic_cast<KVOZukPartAgent*>(agent)) return step(*part);
  if (auto* intra = dynamic_cast<KVOZukIntraPartAgent*>(agent)) return step(*intra);
  return step(*implementation);
}

}  // namespace KVOSelection
