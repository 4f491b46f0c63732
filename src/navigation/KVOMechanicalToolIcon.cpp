/*
 * Chooses between two body icon names by the hybrid-body level, asked again at each call.
 */
#include "KVOMechanicalToolIcon.h"

#include "KVOUILevelManager.h"

KVO_IMPLEMENT_EXTENSION(KVOMechanicalToolIcon, OtherExtension, KVOIIcon, "MechanicalTool")
KVO_BOA(KVOIIcon, KVOMechanicalToolIcon)

HRESULT KVOMechanicalToolIcon::GetIconName(KVOUnicodeString& name) {
  name = KVOUILevelManager::IRD_FULLHYBRIDBODY() ? "I_OldBody" : "I_Body";
  return S_OK;
}
