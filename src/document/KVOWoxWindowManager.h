#pragma once
// Keeps the edit windows of one tool, one per view: the tool whose view manager was activated last.
// A data extension of the services object "KVOZukServices"; one manager per process.
// The windows are held weakly: the frame may destroy a window without telling the manager, which then
// forgets it, with the view it showed, rather than delete it again.
#include <memory>
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOIMfViewManager.h"
#include "KVOIWoxWindowManager.h"

class KVOWoxGraphAnd3DWindow;

class KVOWoxWindowManager : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOWoxWindowManager() = default;
  // Deletes the windows still alive, as EraseAll(1).
  ~KVOWoxWindowManager() override;

  // More than one window, or at least one while a single window shows a recorded view.
  int IsMultiViewerActivated();
  // The manager's own list (the caller neither frees nor keeps it); E_FAIL without several views.
  HRESULT GetAllViewNames(KVOListValKVOUnicodeString*& names);
  HRESULT ActivateMultiViewerForTool(const KVOIMfViewManager* viewManager, const KVOUnicodeString& view);
  // May delete the window it is given: the caller does not use it afterwards.
  HRESULT SwitchViewInsideWindow(KVOFrmWindow* window, const KVOUnicodeString& view,
                                 const KVOIMfViewManager* viewManager);
  HRESULT RemoveWindow(const KVOUnicodeString& view, KVOWoxManageMode mode);
  HRESULT GetCurrentVisuIID(IID& identifier);
  HRESULT GelAllVisuIID(std::list<IID>& identifiers);

 private:
  // A window as recorded, with the view it showed when last seen alive, which leaves the view-name
  // list with it should it die unreported.
  struct Kept {
    KVOBaseUnknown_WR window;
    KVOUnicodeString view;
  };
  using WindowList = std::vector<Kept>;

  static KVOWoxGraphAnd3DWindow* AsManaged(KVOFrmWindow* window);
  static KVOWoxGraphAnd3DWindow* CurrentManagedWindow();
  // The recorded windows still alive, in order; the dead ones are forgotten first.
  std::vector<KVOWoxGraphAnd3DWindow*> LiveWindows();
  int WindowCount();
  bool MultiViewCondition();
  void Record(KVOWoxGraphAnd3DWindow* window, const KVOUnicodeString& view);
  void Forget(KVOWoxGraphAnd3DWindow* window);
  // The window shows view in place of oldView, which leaves the view-name list; view goes at its end.
  void ShowViewIn(KVOWoxGraphAnd3DWindow* window, const KVOUnicodeString& oldView,
                  const KVOUnicodeString& view);
  bool QueryCurrentView(KVOUnicodeString& view) const;
  void SetToolView(const KVOUnicodeString& view) const;
  static void DeleteWindow(KVOWoxGraphAnd3DWindow* window);
  KVOIWoxWindowManager_var Self();

  KVOWoxGraphAnd3DWindow* LocateWindow(const KVOUnicodeString& view);
  void SetBaseName(KVOWoxGraphAnd3DWindow* window, const KVOUnicodeString& currentView) const;
  void EraseAll(int mode);
  void ManageCurrentView(int mode);
  HRESULT SearchExistingVisuIID(const KVOUnicodeString& view, const IID& identifier,
                                KVOUnicodeString& oldView, KVOWoxGraphAnd3DWindow*& window);
  KVOWoxGraphAnd3DWindow* CreateNewWindow(const KVOUnicodeString& view);
  HRESULT ActivateWindow(const KVOUnicodeString& view);

  std::unique_ptr<WindowList> _windows;
  std::unique_ptr<KVOListValKVOUnicodeString> _viewNames;
  KVOIMfViewManager_var _viewManager;  // held while a tool is managed
  KVOBaseUnknown_WR _part;
  KVOUnicodeString _singleWindowView = "MfUnsetView";
};
