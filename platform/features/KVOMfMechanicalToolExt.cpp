/*
 * Answers questions about a body by scanning its direct children in order and testing their late
 * types. Nothing is cached: each call reads the current child list, so the answers follow
 * insertions and removals. Shape features nested deeper, such as those of an operated body, are
 * not reached.
 */
#include "KVOMfMechanicalToolExt.h"

#include "KVOKind.h"
#include "KVOMfBasicToolExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfMechanicalToolExt, CodeExtension, KVOBaseUnknown, "MechanicalTool", "HybridBody")
KVO_BOA(KVOIMechanicalTool, KVOMfMechanicalToolExt)

namespace {
// The list, first and result queries share this test, so they agree on what counts as a shape.
bool IsShape(KVOSpecFeature* f) {
  return f->IsSubTypeOf("MechanicalShapeFeature"_kind) || f->IsSubTypeOf("BooleanOperation"_kind);
}
}  // namespace

KVOISpecObject_var KVOMfMechanicalToolExt::GetOperation() {
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(KVOMfBasicToolExt::OperationOf(Feature())));
}

// Appends to the caller's list without emptying it, and returns S_OK even when there is no shape.
HRESULT KVOMfMechanicalToolExt::GetShapeFeatures(KVOListValKVOISpecObject_var& features) {
  for (KVOSpecFeature* c : Feature()->GetChildren())
    if (IsShape(c)) features.Append(KVOISpecObject_var(static_cast<KVOISpecObject*>(c)));
  return S_OK;
}

KVOISpecObject_var KVOMfMechanicalToolExt::GetElementForNoShow() {
  if (KVOISpecObject_var result = GetResultFeature()) return result;
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(Feature()));
}

KVOISpecObject_var KVOMfMechanicalToolExt::GetVisuRepresentative() {
  for (KVOSpecFeature* c : Feature()->GetChildren())
    if (c->IsSubTypeOf("Solid"_kind)) return KVOISpecObject_var(static_cast<KVOISpecObject*>(c));
  return NULL_var;
}

KVOISpecObject_var KVOMfMechanicalToolExt::GetLink() {
  KVOSpecFeature* source = Feature()->GetFeatureAttr("Link");
  return KVOISpecObject_var(source ? static_cast<KVOISpecObject*>(source) : nullptr);
}

// Wider than GetVisuRepresentative, which ignores a functional set. If both types are present, the
// earlier child wins.
KVOISpecObject_var KVOMfMechanicalToolExt::GetResultSolid() {
  for (KVOSpecFeature* c : Feature()->GetChildren())
    if (c->IsSubTypeOf("Solid"_kind) || c->IsSubTypeOf("MainFunctionalSetSolid"_kind))
      return KVOISpecObject_var(static_cast<KVOISpecObject*>(c));
  return NULL_var;
}

KVOISpecObject_var KVOMfMechanicalToolExt::GetFirstShapeFeature() {
  for (KVOSpecFeature* c : Feature()->GetChildren())
    if (IsShape(c)) return KVOISpecObject_var(static_cast<KVOISpecObject*>(c));
  return NULL_var;
}

// Scans backwards, so the first match is the last shape. With children shape A, shape B and a
// sketch, this gives B while GetFirstShapeFeature gives A.
KVOISpecObject_var KVOMfMechanicalToolExt::GetResultFeature() {
  const auto& children = Feature()->GetChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (IsShape(*it)) return KVOISpecObject_var(static_cast<KVOISpecObject*>(*it));
  return NULL_var;
}
