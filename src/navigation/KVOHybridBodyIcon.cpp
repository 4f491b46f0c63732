/*
 * Chooses between two icon names by asking the level manager on each call, so no choice is stored.
 */
#include "KVOHybridBodyIcon.h"

#include "KVOUILevelManager.h"

KVO_IMPLEMENT_EXTENSION(KVOHybridBodyIcon, OtherExtension, KVOIIcon, "HybridBody")
KVO_BOA(KVOIIcon, KVOHybridBodyIcon)

HRESULT KVOHybridBodyIcon::GetIconName(KVOUnicodeString& name) {
  name = KVOUILevelManager::IRD_FULLHYBRIDBODY() ? "I_Body" : "I_NewBody";
  return S_OK;
}
