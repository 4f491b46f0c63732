#pragma once
// The panel that lists the objects whose external links failed to synchronise, with the status of each
// failure. Its contextual menu centres the tree or reframes the view on the row's object. Each part's
// failures are cleared as they are listed, so that they are not reported twice.
#include "KVOFrmDialog.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOISpecObject_var.h"

class KVOCommandHeader;
class KVODlgContextualMenu;
class KVODlgMultiList;

class KVO_EXPORT KVOZOLTLinkStatusPanel : public KVOFrmDialog {
  KVO_DECLARE_CLASS
 public:
  KVOZOLTLinkStatusPanel();
  ~KVOZOLTLinkStatusPanel() override;

  void Build();
  void SetReports(const KVOListValKVOISpecObject_var& elements);
  void SetReports(const KVOListValKVOBaseUnknown_var& elements);
  void AddReport(const KVOBaseUnknown_var& element);

  const KVOListValKVOBaseUnknown_var& GetReportedElements() const { return _reported; }

 private:
  void OnClose(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnMenu(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void OnItem(KVOCommand* sender, KVONotification* notification, KVOCommandClientData data);
  void StartOnRow(KVOCommandHeader* header);

  KVODlgMultiList* _list = nullptr;
  KVODlgContextualMenu* _menu = nullptr;
  KVOListValKVOBaseUnknown_var _reported;
  KVOListValKVOBaseUnknown_var _rowObjects;
};
