/*
 * Builds and edits the feature tree of a mechanical part through static functions that keep no
 * state of their own: what they change lives in the features' attributes and child lists. Creation
 * of child features funnels into Create, which makes a feature in its father's container and then
 * attaches it. The setters that write to the model check their arguments first and call
 * KVOMfNotify after the write, so a notifier finds the new value. BeforeRemove has to run while
 * the feature still has its father and siblings, because it picks the replacement current feature
 * from them.
 */
#include "KVOMfModel.h"

#include "KVODocEvents.h"
#include "KVODocument.h"
#include "KVOKind.h"
#include "KVOMfNotify.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

// The walk starts at the feature itself, so a part returns itself. A feature with no part above
// it, such as one not yet attached to a father, falls back on the first part among its container's
// roots.
KVOSpecFeature* KVOMfModel::FindPart(KVOSpecFeature* feature) {
  for (KVOSpecFeature* f = feature; f; f = f->GetFatherFeature())
    if (f->IsSubTypeOf("MechanicalPart"_kind)) return f;
  return feature ? PartOfContainer(feature->GetContainer()) : nullptr;
}

KVOSpecFeature* KVOMfModel::PartOfContainer(KVOSpecContainer* container) {
  if (!container) return nullptr;
  for (KVOSpecFeature* root : container->GetRoots())
    if (root->IsSubTypeOf("MechanicalPart"_kind)) return root;
  return nullptr;
}

KVOGeoContainer* KVOMfModel::GeometryOf(KVOSpecFeature* feature) {
  KVODocument* doc = feature ? feature->GetDocument() : nullptr;
  return doc ? doc->GetGeometricContainerImpl() : nullptr;
}

bool KVOMfModel::IsBody(KVOSpecFeature* f) {
  return f && (f->IsSubTypeOf("MechanicalTool"_kind) || f->IsSubTypeOf("HybridBody"_kind));
}
bool KVOMfModel::IsSet(KVOSpecFeature* f) {
  return f && f->IsSubTypeOf("HYXTool"_kind);
}
// The fallback differs by kind: a body without an "Ordered" value counts as ordered, a set without
// one as unordered.
bool KVOMfModel::IsOrdered(KVOSpecFeature* f) {
  if (IsBody(f)) return f->GetIntegerAttr("Ordered", 1) != 0;
  if (IsSet(f)) return f->GetIntegerAttr("Ordered", 0) != 0;
  return false;
}
bool KVOMfModel::IsContainerLike(KVOSpecFeature* f) {
  return f && (f->IsSubTypeOf("MechanicalPart"_kind) || f->IsSubTypeOf("MechanicalSet"_kind));
}

KVOSpecFeature* KVOMfModel::CreatePart(KVOSpecContainer* container, const char* name, std::string* error) {
  KVOSpecFeature* part = container ? container->CreateFeature("MechanicalPart", name, error) : nullptr;
  if (!part) return nullptr;
  container->AddRoot(part);
  // Each creation runs only if the one before it succeeded, so the single test on the last pointer
  // covers all three. If the body is refused, the two sets are not attempted, and the error text
  // is still the one from the body.
  KVOSpecFeature* body = CreateFeature(part, "MechanicalTool", "PartBody", error);
  KVOSpecFeature* external = body ? CreateFeature(part, "HYXTool", "External References", error) : nullptr;
  KVOSpecFeature* reserved = external ? CreateFeature(part, "HYXTool", "Construction", error) : nullptr;
  if (!reserved) {
    part->remove(0);
    return nullptr;
  }
  part->SetFeatureAttr("MainBody", body);
  for (KVOSpecFeature* set : {external, reserved}) {
    set->SetIntegerAttr("Ordered", 0);
    set->SetIntegerAttr("SetStatus", 2);
  }
  part->SetFeatureAttr("ExternalReferences", external);
  part->SetFeatureAttr("SecondReservedBody", reserved);
  return part;
}

KVOSpecFeature* KVOMfModel::CreateFeature(KVOSpecFeature* father, const char* lateType, const char* alias,
                                          std::string* error, int position) {
  return Create(father, lateType, alias, error, position, false);
}

KVOSpecFeature* KVOMfModel::CreateUnderConstruction(KVOSpecFeature* father, const char* lateType,
                                                    const char* alias, std::string* error) {
  return Create(father, lateType, alias, error, 0, true);
}

KVOSpecFeature* KVOMfModel::Create(KVOSpecFeature* father, const char* lateType, const char* alias,
                                   std::string* error, int position, bool underConstruction) {
  if (!father || !father->GetContainer()) {
    if (error) *error = "no father in a model to create the feature under";
    return nullptr;
  }
  KVOSpecFeature* f = father->GetContainer()->CreateFeature(lateType, alias, error);
  if (!f) return nullptr;
  if (underConstruction) KVOMfNotify::UnderConstruction(f);
  if (FAILED(father->AddChild(f, position))) {
    if (error) *error = std::string("feature of type ") + lateType + " refused by its father";
    // The feature was already created in the container, so a refusal by the father has to remove
    // it again; otherwise it would be left there without a father.
    f->remove(0);
    return nullptr;
  }
  return f;
}

KVOSpecFeature* KVOMfModel::GetCurrentFeature(KVOSpecFeature* part) {
  return part ? part->GetFeatureAttr("CurrentFeature") : nullptr;
}

HRESULT KVOMfModel::SetCurrentFeature(KVOSpecFeature* part, KVOSpecFeature* feature) {
  if (!part || !feature || !part->IsSubTypeOf("MechanicalPart"_kind)) return E_INVALIDARG;
  // The part itself may be current. BeforeRemove relies on this when the removed feature is the
  // first child of the part.
  if (feature != part && !part->IsAncestorOf(feature)) return E_INVALIDARG;
  KVOSpecFeature* previous = GetCurrentFeature(part);
  if (previous == feature) return S_OK;
  // Holds the old feature across the attribute change, because the notification below still passes
  // its pointer.
  KVOClassHandle<KVOSpecFeature> keepPrevious(previous);
  if (FAILED(part->SetFeatureAttr("CurrentFeature", feature))) return E_FAIL;
  KVOMfNotify::Current(part, previous, feature);
  return S_OK;
}

HRESULT KVOMfModel::SetActivity(KVOSpecFeature* feature, bool active) {
  if (!feature || !feature->GetContainer()) return E_INVALIDARG;
  // Tested before the comparison below, so a part, body or set gets E_FAIL even when it already
  // has the requested state.
  if (IsContainerLike(feature)) return E_FAIL;
  if (feature->IsActive() == active) return S_OK;
  // The event goes out before the flag changes, so its listeners still find the old activity on
  // the feature. The notifier, called after SetActiveFlag, finds the new one. Swapping these steps
  // would change what each of them can read.
  if (KVODocument* document = feature->GetContainer()->GetDocument()) {
    KVOListValKVOBaseUnknown_var changed;
    changed.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(feature)));
    KVODocEvents::Dispatch(static_cast<KVOIProviders*>(document), KVODocEvents::ActivityChangeEvent(),
                           changed);
  }
  feature->SetActiveFlag(active);
  KVOMfNotify::Activity(feature, active ? 1 : 0);
  feature->MarkOutOfDate();
  return S_OK;
}

HRESULT KVOMfModel::SetMainInput(KVOSpecFeature* feature, KVOSpecFeature* input) {
  // A null input is accepted and clears the main input. Any other input must live in the same
  // container, and a feature cannot be its own input.
  if (!feature || (input && input->GetContainer() != feature->GetContainer()) || input == feature)
    return E_INVALIDARG;
  KVOSpecFeature* previous = feature->GetFeatureAttr("MainInput");
  if (previous == input) return S_OK;
  KVOClassHandle<KVOSpecFeature> keepPrevious(previous);
  if (FAILED(feature->SetFeatureAttr("MainInput", input))) return E_FAIL;
  KVOMfNotify::MainInput(feature, previous, input);
  feature->MarkOutOfDate();
  return S_OK;
}

HRESULT KVOMfModel::SetOperatedBody(KVOSpecFeature* operation, KVOSpecFeature* body) {
  // A bend operates a body as a boolean operation does.
  const bool operates = operation && (operation->IsSubTypeOf("BooleanOperation"_kind) ||
                                      operation->IsSubTypeOf("KVOVyl_Bend"_kind));
  if (!operates || !IsBody(body)) return E_INVALIDARG;
  // Refuses a cycle: a body that contains the operation cannot also become its child.
  if (body == operation || body->IsAncestorOf(operation)) return E_INVALIDARG;
  // Checked before the body moves: an operation that cannot name its operand must not take it.
  if (FAILED(operation->DeclareAttribute("OperatedBody", tk_component, 0, 1))) return E_FAIL;
  if (KVOSpecFeature* father = body->GetFatherFeature()) {
    if (father == operation) return S_OK;
    // The body leaves its old father before it is added to the operation, so that it is not listed
    // under two fathers.
    if (FAILED(father->RemoveChild(body))) return E_FAIL;
  }
  if (FAILED(operation->AddChild(body, 0)) || FAILED(operation->SetFeatureAttr("OperatedBody", body, 1)))
    return E_FAIL;
  KVOMfNotify::Component(operation, body);
  KVOMfNotify::BodyStatus(body, KVOQXBodyOperated);
  operation->MarkOutOfDate();
  return S_OK;
}

HRESULT KVOMfModel::SetParameterValue(KVOSpecFeature* parameter, double value) {
  if (!parameter || !parameter->IsSubTypeOf("MFparameter"_kind)) return E_INVALIDARG;
  // The fallback is chosen to differ from the request, so a parameter without a value is not
  // mistaken for an unchanged one. With 5.0 requested and nothing stored, the read gives 6.0 and
  // the write goes ahead; with 5.0 stored, nothing is written or reported.
  if (parameter->GetDoubleAttr("Value", value + 1) == value) return S_OK;
  if (FAILED(parameter->SetDoubleAttr("Value", value))) return E_FAIL;
  KVOMfNotify::Modified(parameter, KVOQXModifyAttribute);
  parameter->MarkOutOfDate();
  return S_OK;
}

HRESULT KVOMfModel::SetParameterDisplay(KVOSpecFeature* parameter, bool displayed) {
  if (!parameter || !parameter->IsSubTypeOf("MFparameter"_kind)) return E_INVALIDARG;
  // There is no test for an unchanged value here, so each successful call is reported. The
  // parameter is not marked out of date, since its value stays the same.
  if (FAILED(parameter->SetIntegerAttr("Displayed", displayed ? 1 : 0))) return E_FAIL;
  KVOMfNotify::Display(parameter, static_cast<KVOISpecObject*>(parameter),
                       displayed ? KVOQXDisplayOn : KVOQXDisplayEnd);
  return S_OK;
}

HRESULT KVOMfModel::ChangeVisuStatus(KVOSpecFeature* feature, int status) {
  if (!feature) return E_INVALIDARG;
  // Nothing is stored on the feature: the status only reaches its notifier.
  KVOMfNotify::VisuStatus(feature, status);
  return S_OK;
}

void KVOMfModel::BeforeRemove(KVOSpecFeature* feature) {
  KVOSpecFeature* part = PartOfContainer(feature->GetContainer());
  KVOSpecFeature* current = GetCurrentFeature(part);
  if (!part || !current || feature == part) return;
  // Only a removal that takes the current feature with it matters, either directly or through one
  // of its ancestors.
  if (current != feature && !feature->IsAncestorOf(current)) return;
  KVOSpecFeature* father = feature->GetFatherFeature();
  // The father is the default, and the sibling just before the feature replaces it when there is
  // one. With children A, B and C, removing C selects B; A sits at index 0, which the loop skips,
  // so removing A selects the father. If the chosen sibling is a body, the body itself becomes
  // current, not its last feature.
  KVOSpecFeature* next = father;
  if (father) {
    const auto& siblings = father->GetChildren();
    for (size_t i = 1; i < siblings.size(); ++i)
      if (siblings[i] == feature) next = siblings[i - 1];
  }
  if (next) SetCurrentFeature(part, next);
}

std::string KVOMfModel::GetPolarity(const KVOSpecFeature* feature) {
  const KVOSpecAttribute* a = feature ? feature->FindAttribute("Polarity") : nullptr;
  return a && a->valued ? a->stringValue : std::string();
}
