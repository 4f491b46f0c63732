/*
 * Builds a datum's label and its children from the navigated element on each call, handing over
 * new lists.
 */
#include "KVOMechDatumNavigObject.h"

#include "KVOIMfImport.h"
#include "KVOISpecAttrAccess.h"
#include "KVOISpecObject.h"
#include "KVOUILevelManager.h"

KVO_IMPLEMENT_EXTENSION(KVOMechDatumNavigObject, OtherExtension, KVOPrtGraphNavig, "GeometricalElement")
KVO_BOA(KVOINavigateObject, KVOMechDatumNavigObject)

KVOListValKVOUnicodeString* KVOMechDatumNavigObject::GetIdentificators() {
  KVOUnicodeString name;
  // When there is no alias, the import text is not looked up and the name goes out as AliasOf left
  // it.
  if (AliasOf(Navigated(), name)) {
    KVOIMfImport_var import(Navigated());
    int imported = 0;
    KVOUnicodeString text;
    if (import && SUCCEEDED(import->GetImportFlag(imported)) && imported) {
      import->GetImportText(text);
      // No space is put between them: alias Point.1 with import text Part2 reads Point.1(Part2).
      name.Append("(").Append(text).Append(")");
    }
  }
  auto* texts = new KVOListValKVOUnicodeString;
  texts->Append(name);
  return texts;
}

KVOListValKVOBaseUnknown_var* KVOMechDatumNavigObject::GetChildren() {
  auto* children = new KVOListValKVOBaseUnknown_var;
  if (!KVOUILevelManager::IsActive(KVOUILevelManager::IRD_IMPORTPOS)) return children;
  KVOISpecAttrAccess_var access(Navigated());
  KVOHandle<KVOISpecAttrKey> key;
  if (access) key.Attach(access->GetAttrKey("PositionedAxis"));  // one reference for us
  KVOISpecObject_var axis;
  // A key can exist only when access does, so access needs no second test.
  if (key) axis.Attach(access->GetSpecObject(key, 1));
  if (axis) children->Append(KVOBaseUnknown_var(axis.get()));
  return children;
}
