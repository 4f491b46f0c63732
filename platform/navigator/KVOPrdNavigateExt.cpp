/*
 * Reads a product's text and children from the feature it extends, afresh on each call. Each list
 * is newly allocated and no pointer to it is kept here.
 */
#include "KVOPrdNavigateExt.h"

KVO_IMPLEMENT_EXTENSION(KVOPrdNavigateExt, CodeExtension, KVOBaseUnknown, "Product", "PrdPublicContainer",
                        "PositionedMaterial")
KVO_BOA(KVOINavigateObject, KVOPrdNavigateExt)

KVOListValKVOUnicodeString* KVOPrdNavigateExt::GetIdentificators() {
  auto* texts = new KVOListValKVOUnicodeString;
  texts->Append(Feature()->GetAlias());
  return texts;
}

KVOListValKVOBaseUnknown_var* KVOPrdNavigateExt::GetChildren() {
  const std::vector<KVOSpecFeature*>& children = Feature()->GetChildren();
  // Tested before the allocation, so a leaf costs no list.
  if (children.empty()) return nullptr;
  auto* list = new KVOListValKVOBaseUnknown_var;
  for (KVOSpecFeature* c : children) list->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(c)));
  return list;
}
