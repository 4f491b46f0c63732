/*
 * Offers the object held by the solid's positioning attribute as the one child to visualise before
 * it. Each lookup that comes back empty ends in E_FAIL, and the list is allocated only once the
 * axis is known, so no failure leaves a new list behind.
 */
#include "KVOESolidVisuChildren.h"

#include "KVOISpecAttrAccess.h"
#include "KVOISpecObject.h"
#include "KVOUILevelManager.h"

KVO_IMPLEMENT_EXTENSION(KVOESolidVisuChildren, OtherExtension, KVOExtIVisuChildren, "Solid")
KVO_BOA(KVOIVisuChildren, KVOESolidVisuChildren)

HRESULT KVOESolidVisuChildren::GetChildrenToVisualizeBeforeAndAfterMyRep(
    KVOListValKVOBaseUnknown_var** before, KVOListValKVOBaseUnknown_var** after, const KVOUnicodeString&) {
  if (!KVOUILevelManager::IsActive(KVOUILevelManager::IRD_IMPORTPOS) || !before) return E_FAIL;
  DropList(before);
  if (!after) return E_FAIL;
  DropList(after);
  KVOISpecAttrAccess_var access(ExtendedObject());
  KVOISpecAttrKey_var key;
  if (access) key.Attach(access->GetAttrKey("PositionedAxis"));  // handed over with one reference
  // Covers a missing access too, since the key is then never filled; access can be used below
  // without another test.
  if (!key) return E_FAIL;
  KVOISpecObject_var axis;
  axis.Attach(access->GetSpecObject(key, 1));  // handed over with one reference
  if (!axis) return E_FAIL;
  *before = new KVOListValKVOBaseUnknown_var;
  (*before)->Append(KVOBaseUnknown_var(axis.get()));
  return S_OK;
}
