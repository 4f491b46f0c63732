/*
 * Sets the workshop and default command for an active part container, adds one command to the
 * base's contextual menu, and redirects activation to the part inside a product.
 */
#include "KVOPrtContActivate.h"

#include "KVOCmdContainer.h"
#include "KVOCmdSeparator.h"
#include "KVOCmdStarter.h"
#include "KVOIPrtContainer.h"
#include "KVOIUIActivate.h"
#include "KVOPathElement.h"

KVO_IMPLEMENT_EXTENSION(KVOPrtContActivate, DataExtension, KVOExtIUIActivate, "KVOPrtCont")
KVO_TIE(KVOIUIActivate, KVOPrtContActivate)

KVOPrtContActivate::KVOPrtContActivate() {
  SetWorkshop("KVOPartWks");
  SetDefaultCommand("SelectHeader");
}

// The menu came from the base class, so the pointer is only forgotten here, not deleted.
KVOPrtContActivate::~KVOPrtContActivate() {
  _menuExtended = nullptr;
}

KVOCmdContainer* KVOPrtContActivate::GetContextualMenu() {
  if (_menuExtended) return _menuExtended;
  KVOCmdContainer* menu = KVOExtIUIActivate::GetContextualMenu();
  if (!menu) return nullptr;
  // Remembered only when the base gave a menu, so a null answer is asked for again next time.
  _menuExtended = menu;
  KVOCmdAccess* former = menu->GetChild();
  KVOCmdAccess* first = new KVOCmdSeparator("Separator1", 2);
  KVOCmdAccess* current = new KVOCmdStarter("SetCurrentFeatureCSO", 2);
  KVOCmdAccess* second = new KVOCmdSeparator("Separator2", 2);
  // The new entries go in front: a menu A, B becomes Separator1, SetCurrentFeatureCSO, Separator2,
  // A, B. The former first child must be read before SetChild replaces it.
  menu->SetChild(first);
  first->SetNext(current);
  current->SetNext(second);
  second->SetNext(former);
  return menu;
}

HRESULT KVOPrtContActivate::ChangePathToActivate(KVOPathElement* path) {
  if (!path || !path->SearchObject("KVOIProduct")) return S_OK;
  KVOIPrtContainer_var container(static_cast<KVOExtIUIActivate*>(this));
  KVOISpecObject_var part = container ? container->GetPart() : KVOISpecObject_var();
  if (!part) return S_OK;
  KVOBaseUnknown* self = static_cast<KVOExtIUIActivate*>(this);
  path->RemoveElement(self);
  path->AddChildElement(part.get(), nullptr);
  return S_OK;
}
