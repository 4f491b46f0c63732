/*
 * Keeps the windows that show the views of one part while a view tool is active, and keeps three
 * things in step: the recorded windows, the list of view names and the tool's current view.
 * ActivateMultiViewerForTool is the way in: it resets the state for a new tool, takes note of the
 * current window, then shows the view in an existing or a new window. Windows are recorded weakly,
 * so searches and counts go through LiveWindows, which first drops those that are gone. A closing
 * window comes back through RemoveWindow, while the manager's own deletions disconnect the window
 * first.
 */
#include "KVOWoxWindowManager.h"

#include <algorithm>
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
using Held = KVOClassHandle<KVOWoxGraphAnd3DWindow>;
}  // namespace

KVOWoxWindowManager::~KVOWoxWindowManager() {
  // The list exists only once a window has been recorded. EraseAll disconnects each window before
  // deleting it, so none calls back into a manager that is being destroyed.
  if (_windows) EraseAll(KVOWoxEraseAllWindows);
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

std::vector<KVOWoxGraphAnd3DWindow*> KVOWoxWindowManager::LiveWindows() {
  std::vector<KVOWoxGraphAnd3DWindow*> live;
  if (!_windows) return live;
  // Looking also tidies: an entry whose window has gone is dropped together with its view name.
  // Callers get a separate vector, so they may change _windows while they walk it.
  std::erase_if(*_windows, [this, &live](const Kept& kept) {
    auto* window = dynamic_cast<KVOWoxGraphAnd3DWindow*>(kept.window.Raw());
    if (window)
      live.push_back(window);
    else if (_viewNames)
      _viewNames->RemoveValue(kept.view);
    return !window;
  });
  return live;
}

int KVOWoxWindowManager::WindowCount() {
  return static_cast<int>(LiveWindows().size());
}

bool KVOWoxWindowManager::MultiViewCondition() {
  int count = WindowCount();
  // A view shown by an unrecorded window counts as one more: one recorded window is enough when
  // _singleWindowView is set, otherwise two are needed.
  return count > 1 || (_singleWindowView != kUnset && count >= 1);
}

void KVOWoxWindowManager::Record(KVOWoxGraphAnd3DWindow* window, const KVOUnicodeString& view) {
  // Both lists are created here and not reset to null by the other methods, so one that finds
  // _viewNames may also use _windows.
  if (!_windows) _windows = std::make_unique<WindowList>();
  if (!_viewNames) _viewNames = std::make_unique<KVOListValKVOUnicodeString>();
  _windows->push_back(Kept{KVOBaseUnknown_WR(window), view});
  _viewNames->Append(view);
}

void KVOWoxWindowManager::Forget(KVOWoxGraphAnd3DWindow* window) {
  if (!_windows) return;
  // Entries hold the implementation object, so the window is compared through GetImpl. The view
  // name stays listed: callers have to remove it themselves.
  auto kept = std::find_if(_windows->begin(), _windows->end(),
                           [window](const Kept& k) { return k.window.Raw() == window->GetImpl(0); });
  if (kept != _windows->end()) _windows->erase(kept);
}

void KVOWoxWindowManager::ShowViewIn(KVOWoxGraphAnd3DWindow* window, const KVOUnicodeString& oldView,
                                     const KVOUnicodeString& view) {
  // Needs both lists, which its callers have tested for. The new name goes to the end, so the
  // order of names can differ from the order of windows.
  _viewNames->RemoveValue(oldView);
  _viewNames->Append(view);
  for (Kept& kept : *_windows)
    if (kept.window.Raw() == window->GetImpl(0)) kept.view = view;
}

bool KVOWoxWindowManager::QueryCurrentView(KVOUnicodeString& view) const {
  // On a false answer without a tool the text is left untouched; callers rely on this to keep the
  // default they put in it.
  return _viewManager && SUCCEEDED(_viewManager->GetCurrentView(view));
}

void KVOWoxWindowManager::SetToolView(const KVOUnicodeString& view) const {
  if (_viewManager) _viewManager->SetCurrentView(view);
}

// The frame's own deletion: a window the manager deletes does not report back to it.
void KVOWoxWindowManager::DeleteWindow(KVOWoxGraphAnd3DWindow* window) {
  // Keeps the window alive until its deletion returns, even if the frame lets go of it on the way.
  Held keep(window);
  window->ConnectToWindowManager(NULL_var);
  window->DeleteWindow();
}

KVOIWoxWindowManager_var KVOWoxWindowManager::Self() {
  return KVOIWoxWindowManager_var(this);
}

int KVOWoxWindowManager::IsMultiViewerActivated() {
  return MultiViewCondition() ? 1 : 0;
}

HRESULT KVOWoxWindowManager::GetAllViewNames(KVOListValKVOUnicodeString*& names) {
  names = nullptr;
  if (!MultiViewCondition() || !_viewNames || _viewNames->Size() == 0) return E_FAIL;
  // The list stays the manager's own: the caller must not delete it, and later calls change its
  // contents.
  names = _viewNames.get();
  return S_OK;
}

void KVOWoxWindowManager::SetBaseName(KVOWoxGraphAnd3DWindow* window,
                                      const KVOUnicodeString& currentView) const {
  KVOUnicodeString title = window->GetPartName() + " : " + window->GetDisplayName();
  KVOUnicodeString toolView;
  // An empty currentView asks for a title without the mark; otherwise the mark appears only when
  // the tool's current view is that same view.
  if (!currentView.IsEmpty() && QueryCurrentView(toolView) && toolView == currentView) title += " (current)";
  window->SetBaseName(title);
}

KVOWoxGraphAnd3DWindow* KVOWoxWindowManager::LocateWindow(const KVOUnicodeString& view) {
  // Fetched before the names are searched, because the call also removes the names of windows that
  // have gone.
  const std::vector<KVOWoxGraphAnd3DWindow*> windows = LiveWindows();
  if (!_viewNames || !_viewNames->Locate(view)) return nullptr;
  for (KVOWoxGraphAnd3DWindow* window : windows)
    if (window->GetViewName() == view) return window;
  return nullptr;
}

void KVOWoxWindowManager::EraseAll(int mode) {
  _singleWindowView = kUnset;
  if (_viewNames) _viewNames->RemoveAll();
  if (_windows) {
    // Used when the tool cannot say which view is current.
    KVOUnicodeString keepView = kDefault3D;
    if (mode == KVOWoxKeepCurrentView) QueryCurrentView(keepView);
    // Held through the walk, and no longer listed, whatever a deletion does to the others.
    std::vector<Held> windows;
    for (KVOWoxGraphAnd3DWindow* window : LiveWindows()) windows.emplace_back(window);
    // Emptied before the first deletion, so anything that asks the manager during the walk finds
    // no window that is about to go.
    _windows->clear();
    bool survived = false;
    for (std::size_t i = 0; i < windows.size(); ++i) {
      KVOWoxGraphAnd3DWindow* window = windows[i].get();
      const bool last = i + 1 == windows.size();
      // One window is meant to survive even if none shows keepView. With views A, B, C and
      // keepView B, A is deleted, B kept, and C deleted because B survived; with keepView D, A and
      // B are deleted and C is kept as the last.
      const bool keep =
          mode == KVOWoxKeepCurrentView && (window->GetViewName() == keepView || (last && !survived));
      if (!keep) {
        DeleteWindow(window);
        continue;
      }
      survived = true;
      // The tool follows the surviving window, which then stands alone: no manager, and the bare
      // part name as its title.
      SetToolView(window->GetViewName());
      window->ConnectToWindowManager(NULL_var);
      window->SetBaseName(window->GetPartName());
    }
  }
  // Cleared last, since QueryCurrentView and SetToolView above still need it. The next activation
  // then takes its tool for a new one.
  _viewManager = NULL_var;
}

void KVOWoxWindowManager::ManageCurrentView(int mode) {
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  KVOFrmWindow* current = layout ? layout->GetCurrentWindow() : nullptr;
  if (!current) return;
  if (KVOWoxGraphAnd3DWindow* managed = AsManaged(current)) {
    const KVOUnicodeString viewName = managed->GetViewName();
    // Recorded only for a new tool, when EraseAll has just emptied the list; a repeated call for
    // the same tool would list the window twice.
    if (mode == KVOWoxNewTool) {
      Record(managed, viewName);
      if (KVOIWoxWindowManager_var self = Self()) managed->ConnectToWindowManager(self);
    }
    SetBaseName(managed, viewName);
    return;
  }
  KVOUnicodeString toolView;
  // The current window is not one the manager can record, so only its view is remembered, and that
  // counts as a window in MultiViewCondition.
  if (QueryCurrentView(toolView)) _singleWindowView = toolView;
}

HRESULT KVOWoxWindowManager::SearchExistingVisuIID(const KVOUnicodeString& view, const IID& identifier,
                                                   KVOUnicodeString& oldView,
                                                   KVOWoxGraphAnd3DWindow*& window) {
  if (_singleWindowView != kUnset) {
    // The single window can be reused only for the default 3D view. Its former view goes out in
    // oldView, and window stays as the caller set it, since there is no managed window to give.
    if (view != kDefault3D) return E_FAIL;
    oldView = _singleWindowView;
    _singleWindowView = kDefault3D;
    KVOWoxMultiViewer::SetViewForSingleWindow(_viewManager.get(), kDefault3D,
                                              static_cast<KVOWoxMultiViewMode>(1));
    return S_OK;
  }
  if (!_viewNames) return E_FAIL;
  for (KVOWoxGraphAnd3DWindow* candidate : LiveWindows()) {
    if (candidate->GetVisuIID() != identifier) continue;
    // Taken before SetViewName replaces it; both ShowViewIn and the caller need the former view.
    oldView = candidate->GetViewName();
    candidate->SetViewName(view, 1);
    SetBaseName(candidate, view);
    candidate->RefreshVisu();
    window = candidate;
    ShowViewIn(candidate, oldView, view);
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
    // The existing window has taken the requested view, so the new one takes over the view it gave
    // up. If a window shows V1 and V2 is asked for with the same identifier, the old window turns
    // to V2 and the new one opens on V1.
    shownView = oldView;
    // The new window needs the display name and identifier of the view it will really show.
    KVOWoxMultiViewer::GetViewInfos(oldView, displayName, identifier);
  }
  KVOBaseUnknown_var part = _part.Get();
  KVOWoxMultiViewer::SwitchToMultiViewMode(part.get() ? part->GetImpl() : nullptr);
  auto* window = new KVOWoxGraphAnd3DWindow(Self(), part, displayName, identifier, shownView);
  Held hold(window);
  layout->AddWindow(window);
  Record(window, shownView);
  SetBaseName(window, shownView);
  // After such an exchange the reused window shows the requested view, so that is the one the
  // caller activates.
  return reused ? reused : window;
}

HRESULT KVOWoxWindowManager::ActivateWindow(const KVOUnicodeString& view) {
  // The unrecorded window already shows this view, so no window is created or activated.
  if (_singleWindowView == view) return S_OK;
  KVOWoxGraphAnd3DWindow* window = LocateWindow(view);
  if (!window) window = CreateNewWindow(view);
  // No window for the view is a failure, not a success with nothing on screen.
  if (!window) return E_FAIL;
  window->Activate();
  return S_OK;
}

HRESULT KVOWoxWindowManager::ActivateMultiViewerForTool(const KVOIMfViewManager* viewManager,
                                                        const KVOUnicodeString& view) {
  if (!viewManager) return E_FAIL;
  auto* manager = const_cast<KVOIMfViewManager*>(viewManager);
  int mode = KVOWoxSameTool;
  if (!_viewManager || !_viewManager->IsEqual(manager)) {
    // Runs before the new tool is stored, because it reads and sets the old tool's view and then
    // clears _viewManager. With an unrecorded single window the recorded ones all go; otherwise
    // one of them survives.
    EraseAll(_singleWindowView != kUnset ? KVOWoxEraseAllWindows : KVOWoxKeepCurrentView);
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
  // A call for the same tool skips the block above and relies on the part found earlier, which is
  // tested here.
  if (_part.IsNull()) return E_FAIL;
  // Comes before the activation, so a current window recorded here can be found or reused by
  // ActivateWindow.
  ManageCurrentView(mode);
  return ActivateWindow(view);
}

HRESULT KVOWoxWindowManager::RemoveWindow(const KVOUnicodeString& view, KVOWoxManageMode mode) {
  if (!_windows || !_viewNames) return E_FAIL;
  KVOUnicodeString keepView = kDefault3D;
  QueryCurrentView(keepView);
  // A window that closes on the tool's current view ends the multi-view state: the other windows
  // are deleted, and the closing one goes on with its own deletion. A removal by the manager skips
  // this and takes out just the one view.
  if (view == keepView && mode != KVOWoxRemoveByManager) {
    EraseAll(KVOWoxKeepCurrentView);
    return S_OK;
  }
  // A view that is not listed is already removed, which counts as success.
  if (!_viewNames->Locate(view)) return S_OK;
  if (KVOWoxGraphAnd3DWindow* window = LocateWindow(view)) {
    // Unlisted before it is deleted. When the window itself reports, nothing is deleted here,
    // because its own DeleteWindow is still running.
    Forget(window);
    if (mode == KVOWoxRemoveByManager) DeleteWindow(window);
  }
  _viewNames->RemoveValue(view);
  const std::vector<KVOWoxGraphAnd3DWindow*> left = LiveWindows();
  // With a single window left, the tool's current view moves to the one still on screen.
  if (left.size() == 1) SetToolView(left.front()->GetViewName());
  return S_OK;
}

HRESULT KVOWoxWindowManager::SwitchViewInsideWindow(KVOFrmWindow* window, const KVOUnicodeString& view,
                                                    const KVOIMfViewManager* viewManager) {
  if (!window) return S_OK;
  KVOWoxGraphAnd3DWindow* managed = AsManaged(window);
  if (!managed) {
    // Changing the view of an unmanaged window by hand ends the multi-view state, but only when
    // the change comes from the tool being served.
    if (viewManager && _viewManager &&
        const_cast<KVOIMfViewManager*>(viewManager)->IsEqual(_viewManager.get())) {
      EraseAll(KVOWoxEraseAllWindows);
      _singleWindowView = kUnset;
    }
    return S_OK;
  }
  if (_singleWindowView != kUnset) {
    EraseAll(KVOWoxEraseAllWindows);
    return S_OK;
  }
  if (!_windows || !_viewNames) return S_OK;
  // The view may be the window's own text, and the window may be deleted below.
  const KVOUnicodeString shown = view;
  Held keep(managed);
  const std::vector<KVOWoxGraphAnd3DWindow*> listed = LiveWindows();
  // A duplicate shares the manager without being listed, so it is merely renamed and the recorded
  // windows stay as they are.
  if (!managed->GetWindowManager() || std::find(listed.begin(), listed.end(), managed) == listed.end()) {
    managed->UpdateViewNames(shown, 0);
    return S_OK;
  }
  const KVOUnicodeString oldView = managed->GetViewName();
  if (oldView == shown) {
    SetBaseName(managed, KVOUnicodeString());
  } else if (KVOWoxGraphAnd3DWindow* other = LocateWindow(shown)) {
    Held keepOther(other);
    RemoveWindow(oldView, KVOWoxRemoveByManager);
    other->Activate();
    // A lone window needs no view name to tell it apart, so its title is the part name only.
    if (WindowCount() == 1) other->SetBaseName(other->GetPartName());
  } else {
    // The window's entry and the name list change along with the window; the 0 below leaves it its
    // present identifier.
    ShowViewIn(managed, oldView, shown);
    managed->SetViewName(shown, 0);
    SetBaseName(managed, KVOUnicodeString());
  }
  // Held, because deleting one window must not free another that is still to be visited.
  std::vector<Held> remaining;
  for (KVOWoxGraphAnd3DWindow* w : LiveWindows()) remaining.emplace_back(w);
  // From here only windows on the shown view stay. The walk goes from the last recorded to the
  // first, and each window leaves both lists before it is deleted.
  if (remaining.size() > 1)
    for (auto w = remaining.rbegin(); w != remaining.rend(); ++w) {
      if ((*w)->GetViewName() == shown) continue;
      Forget(w->get());
      _viewNames->RemoveValue((*w)->GetViewName());
      DeleteWindow(w->get());
    }
  return S_OK;
}

HRESULT KVOWoxWindowManager::GetCurrentVisuIID(IID& identifier) {
  // Set before the test, so the caller has a usable identifier even with E_FAIL.
  identifier = IID_KVOI3DGeoVisu;
  KVOWoxGraphAnd3DWindow* current = CurrentManagedWindow();
  if (!current) return E_FAIL;
  identifier = current->GetVisuIID();
  return S_OK;
}

HRESULT KVOWoxWindowManager::GelAllVisuIID(std::list<IID>& identifiers) {
  IID current = IID_KVOI3DGeoVisu;
  if (KVOWoxGraphAnd3DWindow* window = CurrentManagedWindow()) current = window->GetVisuIID();
  // The current identifier comes first and is skipped in the loop below. Other repeats stay: with
  // current A and views of A, B and B, the result is A, B, B.
  identifiers.assign(1, current);
  // Outside the multi-view state the current identifier alone is a complete answer, hence S_OK
  // where GetAllViewNames fails.
  if (!MultiViewCondition() || !_viewNames || _viewNames->Size() == 0) return S_OK;
  for (const KVOUnicodeString& name : *_viewNames) {
    KVOUnicodeString displayName;
    IID identifier;
    if (SUCCEEDED(KVOWoxMultiViewer::GetViewInfos(name, displayName, identifier)) && identifier != current)
      identifiers.push_back(identifier);
  }
  return S_OK;
}
