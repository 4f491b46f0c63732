/*
 * Builds a tree node whose text is read from its object's alias at each call, so the node holds no
 * copy.
 */
#include "KVOBRepPartToolNavigateObject.h"

#include "KVOIAlias.h"

KVOBRepPartToolNavigateObject::KVOBRepPartToolNavigateObject(KVOBaseUnknown* object, int repId,
                                                             KVOBaseUnknown* parent, int kind)
    : KVOObject("KVOBRepPartToolNavigateObject"),
      _object(object),
      _parent(parent),
      _repId(repId),
      _kind(kind) {}

KVOListValKVOUnicodeString* KVOBRepPartToolNavigateObject::GetIdentificators() {
  auto* texts = new KVOListValKVOUnicodeString;
  // An object without KVOIAlias still yields one text, an empty one.
  texts->Append(GetAlias());
  return texts;
}

KVOUnicodeString KVOBRepPartToolNavigateObject::GetAlias() {
  KVOIAlias_var alias(_object.get());
  return alias ? alias->GetAlias() : KVOUnicodeString();
}
