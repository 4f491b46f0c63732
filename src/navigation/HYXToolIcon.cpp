/*
 * Chooses between two fixed icon names by asking the set for its order.
 */
#include "HYXToolIcon.h"

#include "KVOIHYXTool.h"

KVO_IMPLEMENT_EXTENSION(HYXToolIcon, OtherExtension, KVOIIcon, "HYXTool")
KVO_BOA(KVOIIcon, HYXToolIcon)

HRESULT HYXToolIcon::GetIconName(KVOUnicodeString& name) {
  KVOIHYXTool_var set(GetImpl(0));
  if (!set) return E_FAIL;
  // Only an answer of exactly 1 counts as ordered.
  name = set->IsOrdered() == 1 ? "I_GeometricalSetLinear" : "I_GeometricalSet";
  return S_OK;
}
