#include "KVOWoxWindowManager.h"

#include <cstring>

#include "KVOFrmLayout.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIContainer.h"
#include "KVOIMfViewManager.h"
#include "KVOIPrtContainer.h"
#include "KVOISpecObject.h"
#include "KVOMfViewDefs.h"
#include "KVOWoxGraphAnd3DWindow.h"
#include "KVOWoxMultiViewer.h"

KVO_IMPLEMENT_EXTENSION(KVOWoxWindowManager, DataExtension, KVOBaseUnknown, "KVOZukServices")
KVO_TIE(KVOIWoxWindowManager, KVOWoxWindowManager)

namespace {
const KVOUnicodeString kUnset(MfUnsetView);
const KVOUnicodeString kDefault3D(MfDefault3DView);
}  // namespace

KVOWoxWindowManager::~KVOWoxWindowManager() {
  if (_windows) EraseAll(1);
  ReleaseViewManager();
}

// Only the program's own class counts, not a class derived from it.
KVOWoxGraphAnd3DWindow* KVOWoxWindowManager::AsManaged(KVOFrmWindow* window) {
  if (!window || std::strcmp(window->IsA(), "KVOWoxGraphAnd3DWindow") != 0) return nullptr;
  return dynamic_cast<KVOWoxGraphAnd3DWindow*>(window);
}

KVOWoxGraphAnd3DWindow* KVOWoxWindowManager::CurrentManagedWindow() {
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  return layout ? AsManaged(layout->GetCurrentWindow()) : nullptr;
}

bool KVOWoxWindowManager::MultiViewCondition() const {
  int count = _windows ? _windows->Size() : 0;
  return count > 1 || (_singleWindowView != kUnset && count >= 1);
}

bool KVOWoxWindowManager::QueryCurrentView(KVOUnicodeString& view) const {
  return _viewManager && SUCCEEDED(_viewManager->GetCurrentView(view));
}

void KVOWoxWindowManager::SetToolView(const KVOUnicodeString& view) const {
  if (_viewManager) _viewManager->SetCurrentView(view);
}

// The manager's own deletions are not reported back to it.
void KVOWoxWindowManager::DeleteWindow(KVOWoxGraphAnd3DWindow* window) {
  if (!window) return;
  window->ConnectToWindowManager(NULL_var);
  if (KVOFrmLayout* layout = window->GetLayout()) layout->CloseWindow(window);
}

KVOIWoxWindowManager_var KVOWoxWindowManager::Self() {
  return KVOIWoxWindowManager_var(this);
}

void KVOWoxWindowManager::ReleaseViewManager() {
  _viewManager = NULL_var;
}

int KVOWoxWindowManager::IsMultiViewActive() {
  return MultiViewCondition() ? 1 : 0;
}

HRESULT KVOWoxWindowManager::GetAllViewNames(KVOListValKVOUnicodeString*& names) {
  names = nullptr;
  if (!MultiViewCondition() || !_viewNames || _viewNames->Size() == 0) return E_FAIL;
  names = _viewNames.get();
  return S_OK;
}

void KVOWoxWindowManager::SetBaseName(KVOWoxGraphAnd3DWindow* window,
                                      const KVOUnicodeString& currentView) const {
  KVOUnicodeString title = window->GetPartName() + " : " + window->GetDisplayName();
  KVOUnicodeString toolView;
  if (!currentView.IsEmpty() && QueryCurrentView(toolView) && toolView == currentView) title += " (current)";
  window->SetBaseName(title);
}

KVOWoxGraphAnd3DWindow* KVOWoxWindowManager::LocateWindow(const KVOUnicodeString& view) const {
  if (!_windows || !_viewNames || !_viewNames->Locate(view)) return nullptr;
  for (KVOWoxGraphAnd3DWindow* window : *_windows)
    if (AsManaged(window) && window->GetViewName() == view) return window;
  return nullptr;
}

void KVOWoxWindowManager::EraseAll(int mode) {
  _singleWindowView = kUnset;
  if (_viewNames) _viewNames->RemoveAll();
  if (_windows) {
    KVOUnicodeString keepView = kDefault3D;
    if (mode == KVOWoxKeepCurrentView) QueryCurrentView(keepView);
    // The list is emptied before the deletions, so that no window found there is closed twice.
    WindowList windows = *_windows;
    _windows->RemoveAll();
    bool survived = false;
    for (int i = 1; i <= windows.Size(); ++i) {
      KVOWoxGraphAnd3DWindow* window = windows[i];
      bool keep = mode == KVOWoxKeepCurrentView && !survived &&
                  (window->GetViewName() == keepView || i == windows.Size());
      if (!keep) {
        DeleteWindow(window);
        continue;
      }
      survived = true;
      SetToolView(window->GetViewName());
      window->ConnectToWindowManager(NULL_var);
      window->SetBaseName(window->GetPartName());
    }
  }
  ReleaseViewManager();
}

void KVOWoxWindowManager::ManageCurrentView(int mode) {
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  KVOFrmWindow* current = layout ? layout->GetCurrentWindow() : nullptr;
  if (!current) return;
  if (KVOWoxGraphAnd3DWindow* managed = AsManaged(current)) {
    KVOUnicodeString viewName = managed->GetViewName();
    if (mode == KVOWoxNewTool) {
      if (!_windows) _windows = std::make_unique<WindowList>();
      if (!_viewNames) _viewNames = std::make_unique<KVOListValKVOUnicodeString>();
      _windows->Append(managed);
      _viewNames->Append(viewName);
      if (KVOIWoxWindowManager_var self = Self()) managed->ConnectToWindowManager(self);
    }
    SetBaseName(managed, viewName);
    return;
  }
  KVOUnicodeString toolView;
  if (QueryCurrentView(toolView)) _singleWindowView = toolView;
}

HRESULT KVOWoxWindowManager::SearchExistingVisuIID(const KVOUnicodeString& view, const IID& identifier,
                                                   KVOUnicodeString& oldView,
                                                   KVOWoxGraphAnd3DWindow*& window) {
  if (_singleWindowView != kUnset) {
    if (view != kDefault3D) return E_FAIL;
    oldView = _singleWindowView;
    _singleWindowView = kDefault3D;
    KVOBaseUnknown_var tool(_viewManager.get());
    KVOWoxMultiViewer::SetViewForSingleWindow(tool.get(), kDefault3D, static_cast<KVOWoxMultiViewMode>(1));
    return S_OK;
  }
  if (!_windows || !_viewNames || _windows->Size() == 0) return E_FAIL;
  for (KVOWoxGraphAnd3DWindow* candidate : *_windows) {
    if (!AsManaged(candidate) || candidate->GetVisuIID() != identifier) continue;
    oldView = candidate->GetViewName();
    candidate->SetViewName(view, 1);
    SetBaseName(candidate, view);
    candidate->RefreshVisu();
    window = candidate;
    _viewNames->Append(view);
    _viewNames->RemoveValue(oldView);
    return S_OK;
  }
  return E_FAIL;
}

KVOWoxGraphAnd3DWindow* KVOWoxWindowManager::CreateNewWindow(const KVOUnicodeString& view) {
  KVOUnicodeString displayName;
  IID identifier;
  if (FAILED(KVOWoxMultiViewer::GetViewInfos(view, displayName, identifier))) return nullptr;
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  if (!layout) return nullptr;  // a window lives in the frame's layout
  KVOUnicodeString oldView, shownView = view;
  KVOWoxGraphAnd3DWindow* reused = nullptr;
  if (SUCCEEDED(SearchExistingVisuIID(view, identifier, oldView, reused))) {
    shownView = oldView;
    KVOWoxMultiViewer::GetViewInfos(oldView, displayName, identifier);
  }
  if (!_windows) _windows = std::make_unique<WindowList>();
  if (!_viewNames) _viewNames = std::make_unique<KVOListValKVOUnicodeString>();
  KVOBaseUnknown_var part = _part.Get();
  KVOWoxMultiViewer::SwitchToMultiViewMode(part.get() ? part->GetImpl() : nullptr);
  auto* window = new KVOWoxGraphAnd3DWindow(Self(), part, displayName, identifier, shownView);
  KVOBaseUnknown_var hold(window);
  layout->AddWindow(window);
  _windows->Append(window);
  _viewNames->Append(shownView);
  SetBaseName(window, shownView);
  return reused ? reused : window;
}

HRESULT KVOWoxWindowManager::ActivateWindow(const KVOUnicodeString& view) {
  if (_singleWindowView == view) return S_OK;
  KVOWoxGraphAnd3DWindow* window = LocateWindow(view);
  if (!window) window = CreateNewWindow(view);
  // No window for the view is a failure, not a success with nothing on screen.
  if (!window) return E_FAIL;
  if (AsManaged(window)) window->Activate();
  return S_OK;
}

HRESULT KVOWoxWindowManager::ActivateMultiViewerForTool(const KVOIMfViewManager* viewManager,
                                                        const KVOUnicodeString& view) {
  if (!viewManager) return E_FAIL;
  auto* manager = const_cast<KVOIMfViewManager*>(viewManager);
  int mode = KVOWoxSameTool;
  if (!_viewManager || !_viewManager->IsEqual(manager)) {
    int eraseMode = _singleWindowView != kUnset ? KVOWoxEraseAllWindows : KVOWoxKeepCurrentView;
    _singleWindowView = kUnset;
    EraseAll(eraseMode);
    ReleaseViewManager();
    _viewManager = manager;
    KVOISpecObject_var feature(manager);
    if (!feature) return E_FAIL;
    KVOIContainer_var container;
    container.Attach(feature->GetFeatContainer());  // handed over with one reference
    KVOIPrtContainer_var partContainer(container.get());
    if (!partContainer) return E_FAIL;
    _part = partContainer->GetPart().get();
    mode = KVOWoxNewTool;
  }
  if (_part.IsNull()) return E_FAIL;
  ManageCurrentView(mode);
  return ActivateWindow(view);
}

HRESULT KVOWoxWindowManager::RemoveWindow(const KVOUnicodeString& view, KVOWoxManageMode mode) {
  if (!_windows || !_viewNames) return E_FAIL;
  KVOUnicodeString keepView = kDefault3D;
  QueryCurrentView(keepView);
  if (view == keepView && mode != KVOWoxRemoveByManager) {
    EraseAll(KVOWoxKeepCurrentView);
    return S_OK;
  }
  if (_viewNames->Locate(view)) {
    if (KVOWoxGraphAnd3DWindow* window = LocateWindow(view)) {
      _windows->RemoveValue(window);
      if (mode == KVOWoxRemoveByManager) DeleteWindow(window);
    }
    _viewNames->RemoveValue(view);
    if (_windows->Size() == 1 && AsManaged((*_windows)[1]) && _viewManager)
      SetToolView((*_windows)[1]->GetViewName());
  }
  return S_OK;
}

HRESULT KVOWoxWindowManager::SwitchViewInsideWindow(KVOFrmWindow* window, const KVOUnicodeString& view,
                                                    const KVOIMfViewManager* viewManager) {
  if (!window) return S_OK;
  KVOWoxGraphAnd3DWindow* managed = AsManaged(window);
  if (!managed) {
    if (viewManager && _viewManager &&
        const_cast<KVOIMfViewManager*>(viewManager)->IsEqual(_viewManager.get())) {
      EraseAll(KVOWoxEraseAllWindows);
      _singleWindowView = kUnset;
    }
    return S_OK;
  }
  if (_singleWindowView != kUnset) {
    _singleWindowView = kUnset;
    if (_viewNames) _viewNames->RemoveAll();
    if (_windows) {
      WindowList windows = *_windows;
      _windows->RemoveAll();
      for (KVOWoxGraphAnd3DWindow* w : windows) DeleteWindow(w);
    }
    ReleaseViewManager();
    return S_OK;
  }
  if (!_windows || !_viewNames) return S_OK;
  if (!managed->GetWindowManager() || !_windows->Locate(managed)) {
    managed->UpdateViewNames(view, 0);
    return S_OK;
  }
  KVOUnicodeString oldView = managed->GetViewName();
  if (oldView != view) {
    if (KVOWoxGraphAnd3DWindow* other = LocateWindow(view)) {
      RemoveWindow(oldView, KVOWoxRemoveByManager);
      other->Activate();
      if (_windows->Size() == 1) other->SetBaseName(other->GetPartName());
    } else {
      _viewNames->RemoveValue(oldView);
      _viewNames->Append(view);
      managed->SetViewName(view, 0);
      SetBaseName(managed, KVOUnicodeString());
    }
  } else {
    SetBaseName(managed, KVOUnicodeString());
  }
  if (_windows->Size() > 1) {
    for (int i = _windows->Size(); i >= 1; --i) {
      KVOWoxGraphAnd3DWindow* w = (*_windows)[i];
      if (!AsManaged(w) || w->GetViewName() == view) continue;
      _windows->RemovePosition(i);
      _viewNames->RemoveValue(w->GetViewName());
      DeleteWindow(w);
    }
  }
  return S_OK;
}

HRESULT KVOWoxWindowManager::GetCurrentVisuIID(IID& identifier) {
  identifier = IID_KVOI3DGeoVisu;
  KVOWoxGraphAnd3DWindow* current = CurrentManagedWindow();
  if (!current) return E_FAIL;
  identifier = current->GetVisuIID();
  return S_OK;
}

HRESULT KVOWoxWindowManager::GelAllVisuIID(KVORawCollPV& identifiers) {
  IID current = IID_KVOI3DGeoVisu;
  if (KVOWoxGraphAnd3DWindow* window = CurrentManagedWindow()) current = window->GetVisuIID();
  identifiers.RemoveAll();
  identifiers.Append(new IID(current));
  if (!MultiViewCondition() || !_viewNames || _viewNames->Size() == 0) return S_OK;
  for (const KVOUnicodeString& name : *_viewNames) {
    KVOUnicodeString displayName;
    IID identifier;
    if (SUCCEEDED(KVOWoxMultiViewer::GetViewInfos(name, displayName, identifier)) && identifier != current)
      identifiers.Append(new IID(identifier));
  }
  return S_OK;
}
