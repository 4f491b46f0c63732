/*
 * Gives a parameter's feature its display, constraint, knowledge and event interfaces, all working
 * on the attributes and properties of that one feature. Reads go straight to the feature, while a
 * display change goes through the model. The driving relation is not stored on the parameter but
 * searched for among the features that point to it. Writing a state here does not send the
 * value-changed event; that happens when SendValueChanged is called.
 */
#include "KVOMfParameterExt.h"

#include <algorithm>

#include "KVOICkeRelation.h"
#include "KVOKind.h"
#include "KVOMfModel.h"

namespace {
// The parameter of a dimension constraint is that dimension.
int DrivesDimension(KVOBaseUnknown* object, const IID*) {
  // Each step may give null: an object that is no feature, or a parameter without a constraint,
  // does not offer the dimension interface.
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  KVOSpecFeature* constraint = f ? f->GetFeatureAttr("Constraint") : nullptr;
  return constraint && constraint->IsAKindOf("DimensionConstraint"_kind);
}

// The boolean states of a parameter are properties of it, present or not.
KVOCke::Boolean HasFlag(KVOSpecFeature* f, const char* name) {
  return f->HasProperty(name) ? KVOCke::True : KVOCke::False;
}
// Turning a state off removes the property and always reports success, while turning it on returns
// what the feature answers.
HRESULT SetFlag(KVOSpecFeature* f, const char* name, KVOCke::Boolean on) {
  if (on) return f->SetProperty(name);
  f->RemoveProperty(name);
  return S_OK;
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfParameterExt, CodeExtension, KVOBaseUnknown, "MFparameter")
KVO_BOA(KVOIDimDimensionStyle, KVOMfParameterExt)
KVO_BOA(KVOICstInternal, KVOMfParameterExt)
KVO_BOA(KVOICkeParm, KVOMfParameterExt)
KVO_BOA_IF(KVOIDimConstraint, KVOMfParameterExt, DrivesDimension)
KVO_BOA(KVOIParmSelector, KVOMfParameterExt)
KVO_BOA(KVOIParmEvents, KVOMfParameterExt)

HRESULT KVOMfParameterExt::GetDisplay(int& displayed) {
  // Any nonzero stored value is reported as exactly 1, and a missing attribute as 0.
  displayed = Feature()->GetIntegerAttr("Displayed", 0) ? 1 : 0;
  return S_OK;
}

HRESULT KVOMfParameterExt::SetDisplay(const unsigned char& displayed) {
  return KVOMfModel::SetParameterDisplay(Feature(), displayed != 0);
}

HRESULT KVOMfParameterExt::GetConstrainedElement(KVOBaseUnknown_var& element, int) {
  // Without a constraint the handle is empty, yet the call succeeds.
  element = static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("Constraint"));
  return S_OK;
}

KVOString KVOMfParameterExt::Type() {
  return KVOString(Feature()->GetType());
}

KVOCke::Boolean KVOMfParameterExt::IsHidden() {
  return HasFlag(Feature(), "Hidden");
}

HRESULT KVOMfParameterExt::SetHidden(KVOCke::Boolean hidden) {
  return SetFlag(Feature(), "Hidden", hidden);
}

KVOCke::Boolean KVOMfParameterExt::GetBooleanValue() {
  // The boolean is held as a number in "Value", where anything but 0.0 is true, so 0.5 is true as
  // well.
  return Feature()->GetDoubleAttr("Value") != 0.0 ? KVOCke::True : KVOCke::False;
}

int KVOMfParameterExt::GetKind() {
  // The most derived type first: a length is a real too.
  static const std::pair<const char*, int> kinds[] = {
      {"LengthParameter", 3},  {"AngleParameter", 4},  {"RealParameter", 1},    {"IntegerParameter", 2},
      {"BooleanParameter", 5}, {"StringParameter", 6}, {"FeatureParameter", 7},
  };
  // The first match wins, so the order of the table matters: a length parameter returns 3 and is
  // not tested as a real, which would give 1. A type that matches no entry gives 0.
  for (const auto& [type, kind] : kinds)
    if (Feature()->IsSubTypeOf(type)) return kind;
  return 0;
}

KVOCke::Boolean KVOMfParameterExt::IsLocked() {
  return HasFlag(Feature(), "Locked");
}

HRESULT KVOMfParameterExt::SetLocked(KVOCke::Boolean locked) {
  return SetFlag(Feature(), "Locked", locked);
}

HRESULT KVOMfParameterExt::GetDrivingRelation(KVOBaseUnknown_var& relation) {
  // Cleared first, so that a failed search does not leave the caller with an earlier relation.
  relation = NULL_var;
  KVOSpecFeature* parameter = Feature();
  for (KVOSpecFeature* f : parameter->GetPointingFeatures()) {
    // Other features may point to the parameter too, so those that do not answer the relation
    // interface are passed over.
    if (!KVOICkeRelation_var(static_cast<KVOISpecObject*>(f))) continue;
    const std::vector<KVOSpecFeature*> outputs = f->GetFeatureListAttr("Outputs");
    // Pointing to the parameter is not enough, since a relation may refer to it without driving
    // it; it must list it among its outputs. The first such relation is returned.
    if (std::find(outputs.begin(), outputs.end(), parameter) != outputs.end()) {
      relation = static_cast<KVOISpecObject*>(f);
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT KVOMfParameterExt::SendValueChanged() {
  KVOCallbackManager* manager = GetDefaultCallbackManager(static_cast<KVOISpecObject*>(Feature()));
  // Having no manager or no listener is no error: nothing is dispatched and the call succeeds.
  if (manager && manager->HasClients(ValueChangedEvent()))
    manager->DispatchCallbacks(ValueChangedEvent(), nullptr);
  return S_OK;
}
