/*
 * Answers questions on views from three sources: an object whose late type is the view's name, the
 * window manager, and the multi-viewer of a mechanical part. Calls that take a model object first
 * find its part, through the container when the object is not the part itself, and do nothing or
 * fail without one. When a part changes view, the reps of the old view are invalidated before the
 * new view is stored.
 */
#include "KVOWoxMultiViewer.h"

#include "KVOGofToolForVisu.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIContainer.h"
#include "KVOIMfViewCusto.h"
#include "KVOIPrtContainer.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOIWoxWindowManager.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOObject.h"
#include "KVOVisuIIDRegistry.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZukPrivateServicesAccess.h"

namespace {
// The window manager with one reference, released when the holder goes.
struct Manager {
  // Stays null when the services give no window manager, so users of the holder test it first.
  KVOIWoxWindowManager_var manager;
  Manager() {
    KVOIWoxWindowManager* raw = nullptr;
    if (SUCCEEDED(KVOZukPrivateServicesAccess::GetWindowManager(raw))) manager.Attach(raw);
  }
};

KVOIWoxPartMultiViewer_var MultiViewerOf(const KVOISpecObject_var& part) {
  return part ? KVOIWoxPartMultiViewer_var(part.get()) : KVOIWoxPartMultiViewer_var();
}
}  // namespace

HRESULT KVOWoxMultiViewer::GetViewInfos(const KVOUnicodeString& view, KVOUnicodeString& displayName,
                                        IID& visuIID) {
  if (view.str().empty()) return E_FAIL;
  // The view's customisation extends the late type named after the view.
  KVOClassHandle<KVOObject> named(new KVOObject(view.str().c_str()));
  KVOIMfViewCusto_var custo(named.get());
  if (!custo) return E_FAIL;
  // Both answers go to locals first, so that a failure of the second call leaves the caller's
  // outputs as they were.
  KVOUnicodeString name;
  IID iid{};
  if (FAILED(custo->GetDisplayName(name)) || FAILED(custo->GetVisuIID(iid))) return E_FAIL;
  displayName = name;
  visuIID = iid;
  return S_OK;
}

HRESULT KVOWoxMultiViewer::GetCurrentVisuIID(IID& visuIID) {
  Manager m;
  if (!m.manager) return E_FAIL;
  return m.manager->GetCurrentVisuIID(visuIID);
}

HRESULT KVOWoxMultiViewer::GelAllVisuIID(std::list<IID>& visuIIDs) {
  Manager m;
  if (!m.manager) return E_FAIL;
  return m.manager->GelAllVisuIID(visuIIDs);
}

KVOISpecObject_var KVOWoxMultiViewer::GetMechanicalPart(const KVOBaseUnknown* object) {
  KVOISpecObject_var spec(const_cast<KVOBaseUnknown*>(object));
  if (!spec) return NULL_var;
  // The part answers for itself; other features reach it through the container that holds them.
  if (KVOWoxObjectQueries::IsExactly(spec, "MechanicalPart")) return spec;
  KVOIContainer_var container;
  container.Attach(spec->GetFeatContainer());  // handed over with one reference
  KVOIPrtContainer_var partContainer(container.get());
  return partContainer ? partContainer->GetPart() : NULL_var;
}

void KVOWoxMultiViewer::InvalidateAllRepsInView(const KVOBaseUnknown* object, const KVOUnicodeString& view) {
  if (!object) return;
  KVOListValKVOBaseUnknown_var children;
  if (FAILED(KVOGofToolForVisu::GetVisuChildren(const_cast<KVOBaseUnknown*>(object), children, view, 0)))
    return;
  // The 3D interface stands when there is no window manager to ask.
  IID visuIID = IID_KVOI3DGeoVisu;
  {
    // The inner block releases the manager before the children are walked.
    Manager m;
    if (m.manager) m.manager->GetCurrentVisuIID(visuIID);
  }
  // The list counts from 1, so Size() itself is a valid index.
  for (int i = 1; i <= children.Size(); ++i) {
    if (!children[i]) continue;
    KVOIVisu_var visu;
    visu.Attach(KVOVisuIIDRegistry::QueryVisu(children[i], visuIID));  // handed over with one reference
    if (visu) visu->SetRepNotUpToDate();
  }
}

void KVOWoxMultiViewer::SetViewForSingleWindow(const KVOBaseUnknown* object, const KVOUnicodeString& view,
                                               KVOWoxMultiViewMode mode) {
  if (!object) return;
  KVOIWoxPartMultiViewer_var viewer = MultiViewerOf(GetMechanicalPart(object));
  if (!viewer) return;
  // Read before SetView replaces it: the invalidation finds the children by this view's name.
  const KVOUnicodeString old = viewer->GetView();
  InvalidateAllRepsInView(object, old);
  viewer->SetView(view, mode);
}

void KVOWoxMultiViewer::SwitchToMultiViewMode(const KVOBaseUnknown* object) {
  if (!object) return;
  // No rep is invalidated here, unlike in SetViewForSingleWindow; the part's view is only reset.
  if (KVOIWoxPartMultiViewer_var viewer = MultiViewerOf(GetMechanicalPart(object))) viewer->ResetView();
}

HRESULT KVOWoxMultiViewer::ReadViewOnPart(const KVOBaseUnknown* object, KVOUnicodeString& view) {
  if (!object) return E_FAIL;
  KVOIWoxPartMultiViewer_var viewer = MultiViewerOf(GetMechanicalPart(object));
  if (!viewer) return E_FAIL;
  view = viewer->GetView();
  return S_OK;
}
