#pragma once
// Keeps the edit windows of one tool, one per view: the tool whose view manager was activated last.
// A data extension of the services object "KVOZukServices"; one manager per process.
#include <memory>

#include "KVOBaseUnknown_WR.h"
#include "KVOIMfViewManager.h"
#include "KVOIWoxWindowManager.h"
#include "KVOListPtr.h"

class KVOWoxGraphAnd3DWindow;

class KVOWoxWindowManager : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOWoxWindowManager() = default;
  ~KVOWoxWindowManager() override;

  // More than one window, or at least one while a single window shows a recorded view.
  int IsMultiViewActive();
  // The manager's own list (the caller neither frees nor keeps it); E_FAIL without several views.
  HRESULT GetAllViewNames(KVOListValKVOUnicodeString*& names);
  HRESULT ActivateMultiViewerForTool(const KVOIMfViewManager* viewManager, const KVOUnicodeString& view);
  HRESULT SwitchViewInsideWindow(KVOFrmWindow* window, const KVOUnicodeString& view,
                                 const KVOIMfViewManager* viewManager);
  HRESULT RemoveWindow(const KVOUnicodeString& view, KVOWoxManageMode mode);
  HRESULT GetCurrentVisuIID(IID& identifier);
  HRESULT GelAllVisuIID(KVORawCollPV& identifiers);

 private:
  using WindowList = KVOListPtr<KVOWoxGraphAnd3DWindow>;
  static KVOWoxGraphAnd3DWindow* AsManaged(KVOFrmWindow* window);
  static KVOWoxGraphAnd3DWindow* CurrentManagedWindow();
  bool MultiViewCondition() const;
  bool QueryCurrentView(KVOUnicodeString& view) const;
  void SetToolView(const KVOUnicodeString& view) const;
  static void DeleteWindow(KVOWoxGraphAnd3DWindow* window);
  KVOIWoxWindowManager_var Self();

  KVOWoxGraphAnd3DWindow* LocateWindow(const KVOUnicodeString& view) const;
  void SetBaseName(KVOWoxGraphAnd3DWindow* window, const KVOUnicodeString& currentView) const;
  void EraseAll(int mode);
  void ManageCurrentView(int mode);
  HRESULT SearchExistingVisuIID(const KVOUnicodeString& view, const IID& identifier,
                                KVOUnicodeString& oldView, KVOWoxGraphAnd3DWindow*& window);
  KVOWoxGraphAnd3DWindow* CreateNewWindow(const KVOUnicodeString& view);
  HRESULT ActivateWindow(const KVOUnicodeString& view);
  void ReleaseViewManager();

  std::unique_ptr<WindowList> _windows;
  std::unique_ptr<KVOListValKVOUnicodeString> _viewNames;
  KVOIMfViewManager_var _viewManager;  // held while a tool is managed
  KVOBaseUnknown_WR _part;
  KVOUnicodeString _singleWindowView = "MfUnsetView";
};
