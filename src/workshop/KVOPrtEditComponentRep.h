#pragma once
// The menu of the edit-component header: one item, titled "Edit" and the component's alias, per
// editable component of the object that has an alias. An item starts the edition of its component.
// The items are commands of the menu and go with it.
#include "KVOCmdStarterRep.h"
#include "KVOISpecObject.h"
#include "KVOListPtr.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVODlgPushItem;

class KVOPrtEditComponentRep : public KVOCmdStarterRep {
  KVO_DECLARE_CLASS
 public:
  KVOPrtEditComponentRep(KVOCmdStarter* starter, KVODialog* dialog, KVOCommandHeader* header,
                         const KVOISpecObject_var& object);
  ~KVOPrtEditComponentRep() override;

  const KVOListValKVOBaseUnknown_var& GetComponents() const { return _components; }
  const KVOListPtr<KVODlgPushItem>& GetItems() const { return _items; }
  // What an item does, given the component's index from 1; any other index does nothing.
  void EditComponent(int index);

 private:
  void OnItem(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);

  KVOListValKVOBaseUnknown_var _components;
  KVOListPtr<KVODlgPushItem> _items;
};
