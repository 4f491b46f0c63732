/*
 * Answers questions about a constraint from its own feature: the elements come from its attribute,
 * the type from its late type. The same feature serves as constraint and as constraint type, so
 * nothing is created or cached here. The 2D geometry interface depends on where the constraint
 * stands in the tree.
 */
#include "KVOMfConstraintExt.h"

#include <string>

#include "KVOKind.h"

namespace {
int InASketch(KVOBaseUnknown* o, const IID*) {
  KVOSpecFeature* f = KVOSpecFeature::From(o);
  // The walk starts at the father and goes up to the root, so a sketch at any depth above counts.
  for (f = f ? f->GetFatherFeature() : nullptr; f; f = f->GetFatherFeature())
    if (f->IsSubTypeOf("Sketch"_kind)) return 1;
  return 0;
}
}  // namespace

KVO_IMPLEMENT_EXTENSION(KVOMfConstraintExt, CodeExtension, KVOBaseUnknown, "ConstraintPRT")
KVO_BOA(KVOICstInternal, KVOMfConstraintExt)
KVO_BOA(KVOIUsrCstType, KVOMfConstraintExt)
KVO_BOA(KVOICstElement, KVOMfConstraintExt)
KVO_BOA_IF(KVOI2DWFGeometry, KVOMfConstraintExt, InASketch)

HRESULT KVOMfConstraintExt::GetConstrainedElement(KVOBaseUnknown_var& element, int) {
  // A constraint without elements gives an empty handle and still succeeds, so callers must test
  // the handle.
  element = static_cast<KVOISpecObject*>(Feature()->GetFeatureAttr("ConstrainedElements"));
  return S_OK;
}

HRESULT KVOMfConstraintExt::GetCstType(KVOBaseUnknown_var& type) {
  type = static_cast<KVOISpecObject*>(Feature());
  return S_OK;
}

KVOString KVOMfConstraintExt::GetResourceCatalogName() {
  // A late type of "DimensionConstraint" gives "KVOCstDimensionConstraint".
  return KVOString(std::string("KVOCst") + Feature()->GetType());
}

HRESULT KVOMfConstraintExt::ListElements(KVOListValKVOBaseUnknown_var& elements) {
  // Elements are added after what the list already holds; it is not cleared.
  for (KVOSpecFeature* e : Feature()->GetFeatureListAttr("ConstrainedElements"))
    elements.Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(e)));
  return S_OK;
}

int KVOMfConstraintExt::IsDimension() {
  return Feature()->IsSubTypeOf("DimensionConstraint"_kind);
}

int KVOMfConstraintExt::GetElementCount() {
  KVOListValKVOBaseUnknown_var elements;
  ListElements(elements);
  return elements.Size();
}
