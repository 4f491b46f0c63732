/*
 * Feeds a feature's children, one by one, to a visitor made by the parameter factory, which does
 * the filtering itself.
 */
#include "KVOMfParmPublisherExt.h"

#include "KVOMfParmVisitor.h"

KVO_IMPLEMENT_EXTENSION(KVOMfParmPublisherExt, CodeExtension, KVOBaseUnknown, "MechanicalElement",
                        "MechanicalSet", "Sketch")
KVO_BOA(KVOIParmPublisher, KVOMfParmPublisherExt)

HRESULT KVOMfParmPublisherExt::VisitChildren(KVOBaseUnknown* visitor, int recursive) {
  auto* v = KVOImplAs<KVOMfParmVisitor>(visitor, 0);
  if (!v) return E_INVALIDARG;
  KVOListValKVOISpecObject_var children;
  // Only the value 1 goes down the whole tree; 0 or 2 lists the direct children.
  if (recursive == 1)
    Feature()->GetAllChildren(nullptr, children);
  else
    Feature()->GetDirectChildren(nullptr, children);
  for (KVOISpecObject_var& c : children) v->Visit(c.get());
  return S_OK;
}
