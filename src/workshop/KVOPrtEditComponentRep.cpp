/*
 * Builds menu items from the components an object offers for edition and starts an edit command
 * for the chosen one. The constructor keeps a copy of the component list and ties the items to one
 * shared callback, with the component's index as client data. The callback turns that data back
 * into an index into the same list.
 */
#include "KVOPrtEditComponentRep.h"

#include <cstdint>
#include <memory>

#include "KVODlgPushItem.h"
#include "KVOIAlias.h"
#include "KVOIEditComponent.h"
#include "KVOMsgCatalog.h"
#include "KVOPrtCmdEditComponent.h"

KVO_IMPLEMENT_CLASS(KVOPrtEditComponentRep, Implementation, KVOCmdStarterRep)

KVOPrtEditComponentRep::KVOPrtEditComponentRep(KVOCmdStarter* starter, KVODialog* dialog,
                                               KVOCommandHeader* header, const KVOISpecObject_var& object)
    : KVOCmdStarterRep(starter, dialog, header) {
  if (KVOIEditComponent_var editable = KVOIEditComponent_var(object)) {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> answered(editable->GetComponents());  // the caller's
    if (answered) _components = *answered;
  }
  const KVOUnicodeString prefix =
      KVOMsgCatalog::BuildMessage("KVOFrmActivateHeader", "KVOFrmActivateHeader.Edit.Title");
  for (int i = 1; i <= _components.Size(); ++i) {
    KVOIAlias_var alias(_components[i]);
    // A skipped component keeps its place in the list, so item positions and component indices can
    // differ: with aliases on components 1 and 3 only, the two items carry 1 and 3.
    if (!alias || !dialog) continue;
    const KVOUnicodeString title = prefix + " " + alias->GetAlias();
    auto* item = new KVODlgPushItem(dialog, title.str(), 0);
    _items.Append(item);
    item->SetFather(this);
    item->SetTitle(title);
    // The index travels in the client data pointer itself, so there is nothing to allocate or free
    // for it.
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification(),
                             KVO_COMMAND_METHOD(KVOPrtEditComponentRep::OnItem),
                             reinterpret_cast<KVOCommandClientData>(static_cast<std::intptr_t>(i)));
  }
}

KVOPrtEditComponentRep::~KVOPrtEditComponentRep() {
  _items.RemoveAll();
  _components.RemoveAll();
}

void KVOPrtEditComponentRep::OnItem(KVOCommand*, KVONotification*, KVOCommandClientData data) {
  EditComponent(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

void KVOPrtEditComponentRep::EditComponent(int index) {
  // The list counts from 1: with three components, 0 and 4 do nothing.
  if (index < 1 || index > _components.Size()) return;
  // The command starts itself and goes when done: nothing here keeps it.
  new KVOPrtCmdEditComponent(KVOISpecObject_var(_components[index]));
}
