/*
 * Duplicates features, follows the state of constraints on geometry, and reads the profile,
 * children and link flag of a feature. Geometry and constraints work together through the pointing
 * features: Changed marks the constraints on an element out of date, and IsChanged then answers 1
 * until they are up to date again. Which interfaces a feature answers depends on its type, except
 * for the first two, which are not conditional.
 */
#include "KVOMfFeatureServicesExt.h"

#include "KVOKind.h"
#include "KVOSpecContainer.h"

KVO_IMPLEMENT_EXTENSION(KVOMfFeatureServicesExt, CodeExtension, KVOBaseUnknown, "MechanicalElement",
                        "MechanicalSet", "Sketch", "ConstraintPRT", "Publication", "FeatureRSUR")

namespace {
int IsGeometry(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "GeometricalElement3D"_kind) ||
         KVOSpecFeature::IsFeatureOfType(o, "Sketch"_kind);
}
int IsConstraint(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "ConstraintPRT"_kind);
}
int IsSketchBased(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "MechanicalFormFeature"_kind);
}
int IsHole(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "Hole"_kind);
}
int IsUserFeature(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "UserFeature"_kind);
}
int IsPart(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "MechanicalPart"_kind);
}

KVOISpecObject_var AsSpec(KVOSpecFeature* f) {
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(f));
}

const char kConstrained[] = "ConstrainedElements";
const char kLinked[] = "UpdateLinkedExternalReferences";
}  // namespace

KVO_BOA(KVOIFeaturize, KVOMfFeatureServicesExt)
KVO_BOA(KVOIDruGlobalDispatcher, KVOMfFeatureServicesExt)
KVO_BOA_IF(KVOICstChanged, KVOMfFeatureServicesExt, IsGeometry)
KVO_BOA_IF(KVOICstSubscribe, KVOMfFeatureServicesExt, IsConstraint)
KVO_BOA_IF(KVOIASketchBasedShape, KVOMfFeatureServicesExt, IsSketchBased)
KVO_BOA_IF(KVOIPrtHole, KVOMfFeatureServicesExt, IsHole)
KVO_BOA_IF(KVOIUdfFeatureInstancePrivate, KVOMfFeatureServicesExt, IsUserFeature)
// A user-feature instance federates the elements it was instantiated with.
KVO_BOA_IF(KVOIFederate, KVOMfFeatureServicesExt, IsUserFeature)
KVO_BOA_IF(KVOIMfContextualPart, KVOMfFeatureServicesExt, IsPart)
KVO_BOA_IF(ORVIXPart, KVOMfFeatureServicesExt, IsPart)

KVOISpecObject_var KVOMfFeatureServicesExt::Featurize(int mode) {
  KVOSpecFeature* f = Feature();
  KVOSpecContainer* container = f->GetContainer();
  // Other modes make nothing, and a feature outside a container has nowhere to put its copy.
  if (mode != MfDuplicateFeature || !container) return NULL_var;
  // The copy is made in the source's own container, so unlike KVOMfCopyServices::Copy it can keep
  // its references to other features. Children are not copied.
  KVOSpecFeature* copy = container->CreateFeature(f->GetType(), f->GetAlias().str().c_str());
  if (!copy) return NULL_var;
  for (const KVOSpecAttribute& a : f->GetAttributes()) {
    // An attribute without references is taken over whole, valued or not. The local copy is what
    // gets moved, so the source keeps its own.
    if (a.refs.empty()) {
      KVOSpecAttribute value = a;
      copy->AddAttributeUnchecked(std::move(value));
      continue;
    }
    // References go through the setters, so that the targets know the copy points to them.
    copy->DeclareAttribute(a.name, a.kind, a.elementKind, a.quality);
    // Targets are appended one by one, which keeps a list in its order; any other kind takes a
    // single target.
    for (KVOSpecFeature* target : f->GetFeatureListAttr(a.name)) {
      if (a.kind == tk_list)
        copy->AppendFeatureAttr(a.name, target, a.quality);
      else
        copy->SetFeatureAttr(a.name, target, a.quality);
    }
  }
  // The state goes along too: an inactive or hidden feature gives an inactive or hidden copy.
  copy->SetPropertiesList(f->GetProperties());
  copy->SetPropertyValues(f->GetPropertyValues());
  copy->SetActiveFlag(f->IsActive());
  copy->SetShowFlag(f->GetShowState());
  return AsSpec(copy);
}

int KVOMfFeatureServicesExt::IsChanged() {
  // Only constraints that point straight at this feature count, and the first one out of date
  // settles the answer.
  for (KVOSpecFeature* p : Feature()->GetPointingFeatures())
    if (p->IsSubTypeOf("ConstraintPRT"_kind) && !p->IsUpToDate()) return 1;
  return 0;
}

// The object passed in is not used; every constraint pointing here is marked, whatever changed.
HRESULT KVOMfFeatureServicesExt::Changed(KVOBaseUnknown*) {
  for (KVOSpecFeature* p : Feature()->GetPointingFeatures())
    if (p->IsSubTypeOf("ConstraintPRT"_kind)) p->MarkOutOfDate();
  return S_OK;
}

// A constraint without the attribute has nothing to lose and succeeds. Otherwise each reference
// must still lead to a feature: with two references and one element gone, 1 differs from 2 and the
// answer is E_FAIL.
HRESULT KVOMfFeatureServicesExt::Subscribe() {
  const KVOSpecAttribute* a = Feature()->FindAttribute(kConstrained);
  if (!a) return S_OK;
  return Feature()->GetFeatureListAttr(kConstrained).size() == a->refs.size() ? S_OK : E_FAIL;
}

KVOISpecObject_var KVOMfFeatureServicesExt::GetProfile() {
  return AsSpec(Feature()->GetFeatureAttr("Profile"));
}

// Null also when the profile is something other than a sketch; GetProfile still returns it then.
KVOISpecObject_var KVOMfFeatureServicesExt::GetSketch() {
  KVOSpecFeature* profile = Feature()->GetFeatureAttr("Profile");
  return profile && profile->IsSubTypeOf("Sketch"_kind) ? AsSpec(profile) : NULL_var;
}

// The elements are the instance's direct children, added to what the list already holds.
HRESULT KVOMfFeatureServicesExt::GetElements(KVOListValKVOISpecObject_var& elements) {
  for (KVOSpecFeature* c : Feature()->GetChildren()) elements.Append(AsSpec(c));
  return S_OK;
}

// Any value but 0 is stored as 1, and a part where it was never set reads as 0.
HRESULT KVOMfFeatureServicesExt::SetUpdateLinkedExternalReferences(int on) {
  return Feature()->SetIntegerAttr(kLinked, on ? 1 : 0);
}

int KVOMfFeatureServicesExt::GetUpdateLinkedExternalReferences() {
  return Feature()->GetIntegerAttr(kLinked, 0);
}
