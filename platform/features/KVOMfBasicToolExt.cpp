/*
 * Finds the boolean operation of a body through the body's father.
 */
#include "KVOMfBasicToolExt.h"

#include "KVOKind.h"

KVO_IMPLEMENT_EXTENSION(KVOMfBasicToolExt, CodeExtension, KVOBaseUnknown, "MechanicalSet")
KVO_BOA(KVOIBasicTool, KVOMfBasicToolExt)

KVOSpecFeature* KVOMfBasicToolExt::OperationOf(KVOSpecFeature* body) {
  KVOSpecFeature* father = body ? body->GetFatherFeature() : nullptr;
  // Being under an operation is not enough: its OperatedBody must be this very body, otherwise the
  // answer is null.
  return father && father->IsSubTypeOf("BooleanOperation"_kind) &&
                 father->GetFeatureAttr("OperatedBody") == body
             ? father
             : nullptr;
}

KVOISpecObject_var KVOMfBasicToolExt::GetOperation() {
  return KVOISpecObject_var(static_cast<KVOISpecObject*>(OperationOf(Feature())));
}
