#pragma once
// What the agents' files share; not exported.
#include "KVOError.h"
#include "KVOHandle.h"
#include "KVOIBRepAccess.h"
#include "KVOIDruPartInfrastructurePreferencesAtt.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIShapeFeatureProperties.h"
#include "KVOISpecObject.h"
#include "KVOInstantiateComponent.h"
#include "KVOMsgCatalog.h"
#include "KVOPathElement.h"
#include "KVOUdfInstantiationError.h"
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

// The feature nearest the leaf of a path; a face, edge or vertex under the cursor stands for a cell of
// a feature's result, not for a feature.
inline KVOISpecObject_var FeatureOnPath(const KVOPathElement* path) {
  for (int i = path ? path->GetSize() : 0; i >= 1; --i) {
    KVOBaseUnknown* element = path->GetElement(i);
    if (KVOIBRepAccess_var(element)) continue;
    if (KVOISpecObject_var feature = element) return feature;
  }
  return KVOISpecObject_var();
}

// Two handles stand for one object.
inline bool SameObject(KVOBaseUnknown* first, KVOBaseUnknown* second) {
  return first && second && first->GetImpl(0) == second->GetImpl(0);
}

// A feature that works on sub-elements of the result built before it.
inline bool IsContextual(KVOBaseUnknown* feature) {
  KVOIShapeFeatureProperties_var properties(feature);
  return properties && properties->IsAContextualFeature();
}

// A refused drop, in the user-feature error box: the error's own text when there is one (the error is
// flushed), else the invalid-destination message.
inline void ShowInvalidDestination(KVOError* error) {
  KVOUnicodeString text =
      error ? error->GetMessageText()
            : KVOMsgCatalog::BuildMessage("OstrelError", "MfErrInvalidDestination", nullptr, 0, "");
  KVOFlushError(error);
  if (KVOUdfInstantiationError* box = KVOUdfInstantiationError::GetInstance()) {
    box->Clean();
    box->SetErrorMessage(text, 1);
    box->DisplayError();
  }
}

}  // namespace KVOSelection
