/*
 * Chooses the path for a command sent to a feature's node by trying sources in order.
 * DecodeSentCommand first looks for a feature in the pooled path and, if it finds one, returns
 * null; next it asks InUIActiveContext for a path built in the active context, and falls back on
 * the feature's own path when that gives null.
 */
#include "KVOMechPartNavigateObjectModify.h"

#include "KVOFrmEditor.h"
#include "KVOIBuildPath.h"
#include "KVOIDruPartInfrastructurePreferencesAtt.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIPathAccess.h"
#include "KVOInstantiateComponent.h"
#include "KVOPathElement.h"
#include "KVOPoolPathElement.h"
#include "KVOWoxExternalServices.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartNavigateObjectModify, OtherExtension, KVOINavigateObjectModify,
                        "MechanicalFeature")
KVO_BOA(KVOINavigateObjectModify, KVOMechPartNavigateObjectModify)

namespace {
bool PoolHoldsAFeature() {
  KVOPathElement* pooled = KVOPoolPathElement::GetPathElement();
  if (!pooled) return false;
  // Puts the walk at the leaf, from where NextFatherElement climbs until it returns null.
  pooled->InitToLeafElement();
  while (KVOBaseUnknown* element = pooled->NextFatherElement())
    if (KVOWoxObjectQueries::Answers<KVOIMechanicalFeature>(element)) return true;
  return false;
}

// The decode-context flag, then the three preferences; a read that fails counts as false.
bool InContext(KVOIDruPartInfrastructurePreferencesAtt* preferences) {
  unsigned char on = 0;
  if (SUCCEEDED(KVOWoxExternalServices::GetDecodeContextMode(on)) && on) return true;
  using Read = HRESULT (KVOIDruPartInfrastructurePreferencesAtt::*)(unsigned char&);
  // Member pointers let one loop read the preferences in this order, stopping at the first that is
  // on.
  for (Read read : {&KVOIDruPartInfrastructurePreferencesAtt::GetEditInAssemblyContext,
                    &KVOIDruPartInfrastructurePreferencesAtt::GetKeepLinkWithSelection,
                    &KVOIDruPartInfrastructurePreferencesAtt::GetContextualCommandPaths}) {
    on = 0;
    if (SUCCEEDED((preferences->*read)(on)) && on) return true;
  }
  return false;
}

// The feature's path in the context of the UI-active object, or null.
KVOPathElement* InUIActiveContext(KVOBaseUnknown* object) {
  KVOIMechanicalFeature_var feature(object);
  KVOIBuildPath_var builder(object);
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  // Null here is not an error: the caller then takes the feature's own path.
  if (!feature || !builder || !editor) return nullptr;
  void* out = nullptr;
  if (KVOInstantiateComponent("KVOZukPartInfrastructurePreferencesCtrl",
                              IID_KVOIDruPartInfrastructurePreferencesAtt, &out) != S_OK)
    return nullptr;
  KVOIDruPartInfrastructurePreferencesAtt_var preferences;
  preferences.Attach(static_cast<KVOIDruPartInfrastructurePreferencesAtt*>(out));  // the creation's reference
  if (!InContext(preferences)) return nullptr;
  KVOClassHandle<KVOPathElement> context;
  // The search and the extraction work on a copy, not on the editor's own path.
  context.Attach(editor->GetUIActiveObject().Clone());  // Clone's reference
  KVOISpecObject_var part = feature->GetPart();
  KVOPathElement* built = nullptr;
  // If part A is active and the feature belongs to part B, which is not on the path, nothing is
  // built and null is returned. A failed extraction is reset to null too, so whatever it may have
  // written is not passed on.
  if (part && context->FindElement(part.get()) && FAILED(builder->ExtractPathElement(context.get(), &built)))
    built = nullptr;
  return built;
}
}  // namespace

KVOPathElement* KVOMechPartNavigateObjectModify::DecodeSentCommand(unsigned char& flag) {
  flag = 1;
  // The sent path designates a feature already.
  if (PoolHoldsAFeature()) return nullptr;
  KVOBaseUnknown* object = GetImpl(0);
  KVOPathElement* path = InUIActiveContext(object);
  // The path stays null when the feature has no KVOIPathAccess either.
  if (!path)
    if (KVOIPathAccess_var access = object) path = access->GetPath();
  return path;
}
