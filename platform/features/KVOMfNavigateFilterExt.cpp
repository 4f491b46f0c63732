/*
 * Decides tree visibility from the "ShownUnder" attribute, which is read through one helper both
 * when the filter interface is requested and when it is asked about a navigated object.
 */
#include "KVOMfNavigateFilterExt.h"

KVO_IMPLEMENT_EXTENSION(KVOMfNavigateFilterExt, CodeExtension, KVOBaseUnknown, "MechanicalElement",
                        "MechanicalSet", "Sketch", "ConstraintPRT", "KnowledgeObject")

namespace {
const KVOSpecAttribute* ShownUnder(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  const KVOSpecAttribute* a = f ? f->FindAttribute("ShownUnder") : nullptr;
  return a && a->valued ? a : nullptr;
}
int HasFilter(KVOBaseUnknown* object, const IID*) {
  return ShownUnder(object) ? 1 : 0;
}
}  // namespace

// HasFilter is the condition for this interface, so a feature without a valued attribute does not
// offer it.
KVO_BOA_IF(KVOINavigateFilter, KVOMfNavigateFilterExt, HasFilter)

bool KVOMfNavigateFilterExt::IsShownUnder(KVOBaseUnknown* navigating) {
  const KVOSpecAttribute* type = ShownUnder(Feature());
  KVOBaseUnknown* shown = navigating ? navigating->GetImpl(0) : nullptr;
  return type && shown && shown->IsAKindOf(type->stringValue.c_str());
}
