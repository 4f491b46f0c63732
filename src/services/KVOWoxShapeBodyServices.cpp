#include "KVOWoxShapeBodyServices.h"

#include "KVOGofSetServices.h"
#include "KVOISpecObject.h"
#include "KVOPathElement.h"
#include "KVOQXServicesForVisu.h"
#include "KVOWoxObjectQueries.h"

namespace {
bool IsToolType(KVOISpecObject* spec) {
  return spec->IsSubTypeOf("MechanicalTool") || spec->IsSubTypeOf("HybridBody") ||
         spec->IsSubTypeOf("HYXTool");
}
}  // namespace

KVOBaseUnknown_var KVOWoxShapeBodyServices::GetShapeBodyFather(KVOBaseUnknown* element,
                                                               KVOBaseUnknown_var* booleanOut) {
  if (!element) return NULL_var;
  KVOISpecObject_var spec(element);
  if (!spec) return NULL_var;
  if (IsToolType(spec)) {
    if (KVOISpecObject_var operation = KVOQXServicesForVisu::GetBooleanOperation(spec)) {
      spec = operation;
      if (booleanOut && KVOWoxObjectQueries::KeepBooleanInPath()) *booleanOut = operation;
    }
  }
  KVOISpecObject_var father;
  father.Attach(spec->GetFather());
  while (father && !IsToolType(father)) {
    KVOISpecObject_var next;
    next.Attach(father->GetFather());
    father = next;
  }
  if (!father || KVOGofSetServices::IsAnOrderedSet(father) != S_OK) return NULL_var;
  return KVOBaseUnknown_var(father);
}

KVOBaseUnknown_var KVOWoxShapeBodyServices::GetTopShapeBody(KVOBaseUnknown* element, KVOPathElement* path) {
  if (!element) return NULL_var;
  KVOBaseUnknown_var booleanOp;
  KVOBaseUnknown_var top = GetShapeBodyFather(element, &booleanOp);
  if (!top)
    return KVOGofSetServices::IsAnOrderedSet(element) == S_OK ? KVOBaseUnknown_var(element) : NULL_var;
  if (path && booleanOp) path->AddChildElement(booleanOp);
  for (;;) {
    KVOBaseUnknown_var nextBoolean;
    KVOBaseUnknown_var next = GetShapeBodyFather(top, &nextBoolean);
    if (!next) break;
    if (path) {
      path->AddChildElement(top);
      if (nextBoolean) path->AddChildElement(nextBoolean);
    }
    top = next;
  }
  return top;
}
