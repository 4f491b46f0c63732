/*
 * Puts a named view of a tool on display in the current window, choosing the route by the kind of
 * window. An active multi-viewer switches the view itself; otherwise a graph and 3D window has its
 * view names updated. The tool's own record and the single-window setting follow, and a sheet
 * metal part is then redrawn along with its children. The form taking a feature only finds the
 * view manager and hands over to the other.
 */
#include "KVOWoxSwitchViewForTool.h"

#include <cstring>
#include <memory>

#include "KVOFrmLayout.h"
#include "KVOFrmWindow.h"
#include "KVOIMfViewManager.h"
#include "KVOINavigateObject.h"
#include "KVOIRedrawEvent.h"
#include "KVOUlvaneInternalServices.h"
#include "KVOWoxGraphAnd3DWindow.h"
#include "KVOWoxMultiViewer.h"
#include "KVOZukPrivateServicesAccess.h"

namespace {
void Redraw(KVOBaseUnknown* object) {
  if (KVOIRedrawEvent_var redraw = object) redraw->Redraw();
}
}  // namespace

HRESULT KVOWoxSwitchViewForTool(KVOIMfViewManager* viewManager, const KVOUnicodeString& view, int keep) {
  if (!viewManager || !viewManager->IsViewDefined(view)) return E_FAIL;
  KVOFrmLayout* layout = KVOFrmLayout::GetCurrentLayout();
  KVOFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  KVOIWoxWindowManager* raw = nullptr;
  KVOZukPrivateServicesAccess::GetWindowManager(raw);
  KVOIWoxWindowManager_var manager;
  manager.Attach(raw);  // GetWindowManager handed over one reference
  if (manager && manager->IsMultiViewerActivated()) {
    manager->SwitchViewInsideWindow(window, view, viewManager);
  } else if (window && std::strcmp(window->IsA(), "KVOWoxGraphAnd3DWindow") == 0) {
    if (auto* graph = dynamic_cast<KVOWoxGraphAnd3DWindow*>(window)) graph->UpdateViewNames(view, 0);
  }
  // A non-zero keep changes what is displayed while the tool's recorded current view stays as it
  // was.
  if (keep == 0) viewManager->SetCurrentView(view);
  KVOWoxMultiViewer::SetViewForSingleWindow(viewManager, view, static_cast<KVOWoxMultiViewMode>(1));
  if (KVOUlvaneInternalServices::IsASheetMetalPart(viewManager)) {
    Redraw(viewManager);
    if (KVOINavigateObject_var navigate = viewManager) {
      // The list is owned here and deleted at the end of the block; it may be null.
      std::unique_ptr<KVOListValKVOBaseUnknown_var> children(navigate->GetChildren());
      if (children)
        for (const KVOBaseUnknown_var& child : *children) Redraw(child.get());
    }
  }
  return S_OK;
}

HRESULT KVOWoxSwitchViewForTool(const KVOISpecObject* feature, const KVOUnicodeString& view, int keep) {
  KVOIMfViewManager_var viewManager(const_cast<KVOISpecObject*>(feature));
  if (!viewManager) return E_FAIL;
  // A refused view is a failure of this form too.
  return KVOWoxSwitchViewForTool(viewManager.get(), view, keep);
}
