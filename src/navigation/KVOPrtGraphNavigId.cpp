/*
 * Gives a tree node its text by asking the navigated object for its alias; the lookup sits in one
 * static helper, so derived navigations can label other objects the same way.
 */
#include "KVOPrtGraphNavigId.h"

#include "KVOIAlias.h"

KVOPrtGraphNavigId::KVOPrtGraphNavigId() = default;
KVOPrtGraphNavigId::KVOPrtGraphNavigId(const KVOPrtGraphNavigId&) = default;
KVOPrtGraphNavigId& KVOPrtGraphNavigId::operator=(const KVOPrtGraphNavigId&) = default;
KVOPrtGraphNavigId::~KVOPrtGraphNavigId() = default;

bool KVOPrtGraphNavigId::AliasOf(KVOBaseUnknown* object, KVOUnicodeString& name) {
  KVOIAlias_var alias(object);
  name = alias ? alias->GetAlias() : KVOUnicodeString("no name");
  return !alias.IsNull();
}

KVOListValKVOUnicodeString* KVOPrtGraphNavigId::GetIdentificators() {
  KVOUnicodeString name;
  // The result is ignored because name is filled in either case, so the list holds exactly one
  // text.
  AliasOf(Navigated(), name);
  auto* texts = new KVOListValKVOUnicodeString;
  texts->Append(name);
  return texts;
}
