/*
 * Lets the document's icon providers choose the icon first and falls back to a fixed name.
 */
#include "PartIcon.h"

#include "KVOZukIconProviders.h"

KVO_IMPLEMENT_EXTENSION(PartIcon, OtherExtension, KVOIIcon, "MechanicalPart", "KVOPrtCont")
KVO_BOA(KVOIIcon, PartIcon)

HRESULT PartIcon::GetIconName(KVOUnicodeString& name) {
  if (!KVOZukIconProviders::GetIconName(GetImpl(0), name)) name = "I_Part";
  return S_OK;
}
