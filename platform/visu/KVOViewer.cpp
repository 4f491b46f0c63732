#include "KVOViewer.h"

#include <algorithm>

#include "KVOI3DGeoVisu.h"
#include "KVOSceneGraphDump.h"
#include "KVOVisuIIDRegistry.h"

namespace {
KVOViewer* g_current = nullptr;
std::vector<KVOViewer*>& Viewers() {
  static std::vector<KVOViewer*> viewers;
  return viewers;
}
}  // namespace

KVOViewer::KVOViewer(const char* name) : _name(name ? name : ""), _iid(IID_KVOI3DGeoVisu) {
  Viewers().push_back(this);
}

KVOViewer::~KVOViewer() {
  if (g_current == this) g_current = nullptr;
  auto& v = Viewers();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

KVOViewer* KVOViewer::GetCurrentViewer() {
  return g_current;
}

void KVOViewer::SetCurrentViewer(KVOViewer* viewer) {
  g_current = viewer;
}

const std::vector<KVOViewer*>& KVOViewer::GetViewers() {
  return Viewers();
}

HRESULT KVOViewer::SetRoot(KVOBaseUnknown* root, const IID& iid) {
  _viewpoint.DetachAll();
  _iid = iid;
  if (!root) return S_OK;
  return _viewpoint.Attach(root, iid);
}

KVOBaseUnknown* KVOViewer::GetRoot() const {
  const auto& a = _viewpoint.GetAttachments();
  return a.empty() ? nullptr : a.front().object.get();
}

KVORep* KVOViewer::GetRootRep() {
  const auto& a = _viewpoint.GetAttachments();
  return a.empty() ? nullptr : KVO3DViewpoint::RepOf(a.front());
}

void KVOViewer::LockDrawRequest(int lock) {
  if (lock) {
    ++_locks;
    return;
  }
  if (_locks == 0) return;  // an unbalanced unlock must not unlock a later lock
  if (--_locks == 0 && _pendingDraw) {
    _pendingDraw = false;
    ++_draws;
  }
}

void KVOViewer::RequestDraw() {
  if (_locks > 0)
    _pendingDraw = true;
  else
    ++_draws;
}

HRESULT KVOViewer::Pick(const KVORepPath& reps, int interactiveContext, KVOPathElement& path) {
  KVOPickPath pick(reps);
  pick.SetInteractiveContext(interactiveContext);
  path.SetInteractiveContext(interactiveContext);
  KVORep* top = pick.GetCurrentRep();
  KVOBaseUnknown* object = top ? top->GetIdentificator().GetId() : nullptr;
  KVOIVisu_var visu;
  visu.Attach(KVOVisuIIDRegistry::QueryVisu(object, _iid));  // handed over with one reference
  return visu ? visu->DecodeGraphic(pick, path) : E_FAIL;
}

HRESULT KVOViewer::Highlight(const KVOPathElement& path, KVORepPath& reps) {
  KVOIVisu_var visu;
  visu.Attach(KVOVisuIIDRegistry::QueryVisu(GetRoot(), _iid));  // handed over with one reference
  if (!visu) return E_FAIL;
  KVOPathElement walk(path);
  walk.InitToTopElement();
  return visu->BuildHighlightLook(walk, reps);
}

std::string KVOViewer::Dump() {
  return KVOSceneGraphDump::Viewer(*this);
}
