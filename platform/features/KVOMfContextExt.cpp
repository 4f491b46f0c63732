/*
 * Answers questions on origin and display from the extended feature's attributes, type and
 * children, and stores nothing itself. The small tests at the top decide which interface a feature
 * answers, by its type, so a method is reached through its interface only on matching features.
 * Callers must still check the replies, since a matching type does not mean that the attribute
 * read is set.
 */
#include "KVOMfContextExt.h"

#include "KVOMfGraphServices.h"

#include <algorithm>

#include "KVOKind.h"

KVO_IMPLEMENT_EXTENSION(KVOMfContextExt, CodeExtension, KVOBaseUnknown, "MechanicalElement", "MechanicalSet")

namespace {
int IsImport(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "MechanicalImport"_kind);
}
int IsCurvePar(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "HYXCurvePar"_kind);
}
int IsSet(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "MechanicalSet"_kind);
}
int IsPart(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "MechanicalPart"_kind);
}
int IsFeature(KVOBaseUnknown* o, const IID*) {
  return KVOSpecFeature::IsFeatureOfType(o, "MechanicalFeature"_kind);
}
// An attribute that is missing or not valued reads as an empty text, so GetImportFlag gives 0 for
// it just as for a valued empty name.
std::string SourceName(const KVOSpecFeature* f) {
  const KVOSpecAttribute* a = f->FindAttribute("SourceName");
  return a && a->valued ? a->stringValue : std::string();
}
}  // namespace

KVO_BOA_IF(KVOIMfImport, KVOMfContextExt, IsImport)
KVO_BOA_IF(KVOIHYXCurvePar, KVOMfContextExt, IsCurvePar)
KVO_BOA_IF(KVOIVisuGroupManage, KVOMfContextExt, IsSet)
KVO_BOA_IF(KVOIShmCaution, KVOMfContextExt, IsPart)
KVO_BOA_IF(KVOIDruContextualManager, KVOMfContextExt, IsFeature)

HRESULT KVOMfContextExt::GetImportFlag(int& flag) {
  flag = SourceName(Feature()).empty() ? 0 : 1;
  return S_OK;
}

HRESULT KVOMfContextExt::GetImportText(KVOUnicodeString& text) {
  text = KVOUnicodeString(SourceName(Feature()));
  return S_OK;
}

// Without a "Curve" the element is set to null and E_FAIL returned, so no earlier value is left in
// it.
HRESULT KVOMfContextExt::GetElement(KVOISpecObject_var& element) {
  element = static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("Curve"));
  return element ? S_OK : E_FAIL;
}

// The interface is offered to every "MechanicalSet", but only a "MechanicalVisuSet" counts as a
// group.
int KVOMfContextExt::IsAGroup() {
  return Feature()->IsSubTypeOf("MechanicalVisuSet"_kind) ? 1 : 0;
}

// Null means no group, while a group without children gives an empty list. The list is allocated
// here and not kept, so the caller has to free it.
KVOListValKVOBaseUnknown_var* KVOMfContextExt::GetGroupChildren() {
  if (!IsAGroup()) return nullptr;
  auto* children = new KVOListValKVOBaseUnknown_var;
  for (KVOSpecFeature* c : Feature()->GetChildren())
    children->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(c)));
  return children;
}

int KVOMfContextExt::IsExpanded() {
  return Feature()->GetIntegerAttr("GroupsExpanded", 0) ? 1 : 0;
}

int KVOMfContextExt::GetCaution() {
  return Feature()->GetIntegerAttr("ShmCaution", 0);
}

int KVOMfContextExt::IsAccepted(KVOBaseUnknown* child) {
  return KVOSpecFeature::IsFeatureOfType(child, "SHM_NewRoot"_kind) ? 0 : 1;
}

// A link to an import may sit under any attribute name, so all are searched. Only direct
// references count: a feature that reaches an import through another feature gives 0.
int KVOMfContextExt::IsContextual() {
  for (const KVOSpecAttribute& a : Feature()->GetAttributes())
    for (KVOSpecFeature* f : Feature()->GetFeatureListAttr(a.name))
      if (f->IsSubTypeOf("MechanicalImport"_kind)) return 1;
  return 0;
}

// The owner found on the way is dropped, and S_OK is returned whether the answer is yes or no.
HRESULT KVOMfContextExt::IsAggregated(int& aggregated) {
  KVOISpecObject_var owner;
  aggregated =
      KVOMfGraphServices::BelongsTo3DGeometricalElement(static_cast<KVOISpecObject*>(Feature()), owner);
  return S_OK;
}
