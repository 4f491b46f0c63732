/*
 * Finds a constraint's icon through its type: the constraint gives the type, and the type names
 * the catalog to look in.
 */
#include "ConstraintIcon.h"

#include "KVOICstInternal.h"
#include "KVOIUsrCstType.h"
#include "KVORscCatalog.h"

KVO_IMPLEMENT_EXTENSION(ConstraintIcon, OtherExtension, KVOIIcon, "ConstraintPRT")
KVO_BOA(KVOIIcon, ConstraintIcon)

HRESULT ConstraintIcon::GetIconName(KVOUnicodeString& name) {
  // Cleared first, so that both failure returns below leave an empty name and not the caller's old
  // one.
  name = KVOUnicodeString();
  KVOICstInternal_var constraint(GetImpl(0));
  KVOBaseUnknown_var type;
  if (!constraint || FAILED(constraint->GetCstType(type))) return E_FAIL;
  KVOIUsrCstType_var userType(type.get());
  if (!userType) return E_FAIL;
  name = KVORscCatalog::BuildResource(userType->GetResourceCatalogName().str().c_str(), "IconName");
  return S_OK;
}
