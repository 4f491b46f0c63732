/*
 * Shows one row for each failure entry and keeps the object of each row in _rowObjects, in the
 * same order, so that a menu choice can find its object again. Build comes first, because
 * AddReport adds rows only once the list exists; SetReports or AddReport then fills it. OnMenu
 * makes the items when the contextual menu opens, each item carries its command header to OnItem,
 * and StartOnRow selects the object of the row in the editor before it starts that command.
 */
#include "KVOZOLTLinkStatusPanel.h"

#include "KVOCommandHeader.h"
#include "KVODlgContextualMenu.h"
#include "KVODlgFrame.h"
#include "KVODlgMultiList.h"
#include "KVODlgPushItem.h"
#include "KVOFrmEditor.h"
#include "KVOIBuildPath.h"
#include "KVOIMfSynchroFailureReport.h"
#include "KVOIMfSynchroFailureReportMng.h"
#include "KVOMsgCatalog.h"
#include "KVOPSO.h"
#include "KVOPrtUpdateCommandSelector.h"
#include "KVOUpdateErrorText.h"
#include "KVOVisContextualManager.h"

KVO_IMPLEMENT_CLASS(KVOZOLTLinkStatusPanel, Implementation, KVOFrmDialog)

namespace {
constexpr unsigned int kPanelStyle = 0x1001800;
const char* const kCatalog = "KVOHalvorn";
// Pairs each menu item with the command header that gives its title and is started by it; OnMenu
// makes the items in this order.
const struct {
  const char* item;
  const char* header;
} kItems[] = {{"CenterGraphItem", "KVOVrenkCenterGraphOnPSOHdr"}, {"ReframeOnItem", "KVOAfrReframeOnPSOHdr"}};
}  // namespace

KVOZOLTLinkStatusPanel::KVOZOLTLinkStatusPanel() : KVOFrmDialog("KVOZOLTLinkStatusPanel_", kPanelStyle) {
  // The panel runs under the selector the frame had before any error panel.
  if (KVOCommandSelector* top = KVOPrtUpdateCommandSelector::GetTopCommandSelector()) SetFather(top);
}

KVOZOLTLinkStatusPanel::~KVOZOLTLinkStatusPanel() {
  _list = nullptr;
}

void KVOZOLTLinkStatusPanel::Build() {
  KVOMsgCatalog catalog;
  const bool loaded = SUCCEEDED(catalog.LoadMsgCatalog(kCatalog));
  // Only the resource path and the close title depend on the catalogue; the panel is built either
  // way.
  if (loaded) {
    AddResourcePath("KVOZOLTLinkStatusPanel_", kCatalog);
    SetCancelTitle(catalog.GetCatalogMsg("KVOZOLTLinkStatusPanel_.Close"));
  }
  auto* frame = new KVODlgFrame(this, "_ListFrame", 0x80000);
  frame->SetGridConstraints(0, 0, 1, 1, 0);
  _list = new KVODlgMultiList(frame, "_List", 0x40000);
  _list->SetVisibleLineCount(5);
  _list->SetVisibleColumnCount(2);
  KVOListValKVOUnicodeString titles;
  titles.Append(catalog.GetCatalogMsg("KVOZOLTLinkStatusPanel_.Object"));
  titles.Append(catalog.GetCatalogMsg("KVOZOLTLinkStatusPanel_.Status"));
  _list->SetColumnTitles(titles);
  _list->SetColumnTextWidth(0, 8);
  _list->SetColumnTextWidth(1, 20);
  _list->SetGridConstraints(0, 0, 1, 1, 0);
  _menu = new KVODlgContextualMenu(_list, "CtxMenu", 0x20000);
  // The same notification serves opening and closing: OnMenu tells them apart by the visibility of
  // the menu.
  AddAnalyseNotificationCB(_menu, _menu->GetVisibilityNotification(),
                           KVO_COMMAND_METHOD(KVOZOLTLinkStatusPanel::OnMenu));
  Show();
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(),
                           KVO_COMMAND_METHOD(KVOZOLTLinkStatusPanel::OnClose));
  AddAnalyseNotificationCB(this, GetWindCloseNotification(),
                           KVO_COMMAND_METHOD(KVOZOLTLinkStatusPanel::OnClose));
}

void KVOZOLTLinkStatusPanel::SetReports(const KVOListValKVOISpecObject_var& elements) {
  _rowObjects.RemoveAll();
  for (const KVOISpecObject_var& element : elements) AddReport(KVOBaseUnknown_var(element.get()));
}

void KVOZOLTLinkStatusPanel::SetReports(const KVOListValKVOBaseUnknown_var& elements) {
  _rowObjects.RemoveAll();
  for (const KVOBaseUnknown_var& element : elements) AddReport(element);
}

// An element with three failure entries gives three rows and three row objects but is appended
// once to _reported. An element without the report interface counts as zero entries and gives no
// row.
void KVOZOLTLinkStatusPanel::AddReport(const KVOBaseUnknown_var& element) {
  KVOIMfSynchroFailureReport_var report(element);
  const int count = report ? report->GetCount() : 0;
  if (count) {
    for (int i = 1; i <= count; ++i) {
      KVOBaseUnknown_var object;
      KVOUnicodeString status;
      report->GetEntry(i, object, status);
      if (_list) {
        _list->AppendColumnItem(0, KVOUpdateErrorText::AliasOf(object.get()));
        _list->AppendColumnItem(1, status);
      }
      // Appended for each entry, whatever the object is, so that places here keep matching the
      // rows.
      _rowObjects.Append(object);
    }
    _reported.Append(element);
  }
  // Clearing comes after the loop because the entries are read from the element itself; done
  // earlier, there would be nothing left to list.
  if (KVOIMfSynchroFailureReportMng_var manager = element) manager->Clear();
}

void KVOZOLTLinkStatusPanel::OnClose(KVOCommand*, KVONotification*, KVOCommandClientData) {
  // Delayed, since the panel is still running its own callback here.
  RequestDelayedDestruction();
}

// Fills the menu only when it is shown with exactly one row selected; every other call empties it,
// which keeps items from piling up from one opening to the next.
void KVOZOLTLinkStatusPanel::OnMenu(KVOCommand*, KVONotification*, KVOCommandClientData) {
  if (!_list || _list->GetSelect().size() != 1 || _menu->GetVisibility() != Shown) {
    // The items were for that opening only.
    while (_menu->GetChildCount()) {
      KVOCommand* item = _menu->GetChild(1);
      // Taking the item out of the menu lowers the child count at once and so ends the loop; the
      // destruction itself comes later.
      item->SetFather(nullptr);
      item->RequestDelayedDestruction();
    }
    return;
  }
  for (const auto& entry : kItems) {
    KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList(entry.header);
    // A command whose header is not found simply has no item.
    if (!header) continue;
    auto* item = new KVODlgPushItem(_menu, entry.item);
    item->SetTitle(header->GetTitle());
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification(),
                             KVO_COMMAND_METHOD(KVOZOLTLinkStatusPanel::OnItem), header);
  }
}

void KVOZOLTLinkStatusPanel::OnItem(KVOCommand*, KVONotification*, KVOCommandClientData data) {
  StartOnRow(static_cast<KVOCommandHeader*>(data));
}

void KVOZOLTLinkStatusPanel::StartOnRow(KVOCommandHeader* header) {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  const int line = _list ? _list->GetContextualLine() : -1;
  if (!header || !editor || line < 0 || line >= _rowObjects.Size()) return;
  // Rows count from 0 and the list from 1: row 0 takes _rowObjects[1], and with three rows the
  // last valid row, 2, takes _rowObjects[3].
  KVOIBuildPath_var builder(_rowObjects[line + 1]);
  if (!builder) return;
  KVOPathElement* built = nullptr;
  builder->ExtractPathElement(&editor->GetUIActiveObject(), &built);
  KVOClassHandle<KVOPathElement> path;
  path.Attach(built);  // made with one reference
  if (!path) return;
  // The started command works on the current selection, so the path of the row must replace it
  // before StartCommand.
  editor->GetPSO()->Empty();
  editor->GetPSO()->AddElement(path.get());
  if (KVOVisContextualManager* manager = KVOVisContextualManager::GetContextualManager()) {
    manager->SetSelection(path.get());
    // An unavailable header is made available just for this start and put back afterwards; one
    // that was already available is left alone.
    const int unavailable = !header->IsAvailable();
    if (unavailable) header->BecomeAvailable();
    header->StartCommand();
    if (unavailable) header->BecomeUnavailable();
  }
}
