#include "KVOViewer.h"

#include <algorithm>

#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIAlias.h"
#include "KVOSceneGraphDump.h"
#include "KVOSurfacicRep.h"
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

std::string KVOViewer::RepName(const KVORep* rep) {
  if (!rep) return std::string();
  if (int cell = rep->GetBraskId()) {
    const char* kind = dynamic_cast<const KVOSurfacicRep*>(rep)  ? "Face."
                       : dynamic_cast<const KVO3DLineRep*>(rep)  ? "Edge."
                       : dynamic_cast<const KVO3DPointRep*>(rep) ? "Vertex."
                                                                 : nullptr;
    if (kind) return kind + std::to_string(cell);
  }
  KVOBaseUnknown* object = rep->GetIdentificator().GetId();
  if (!object) return std::string();
  KVOIAlias_var alias(object);
  std::string name = alias ? alias->GetAlias().str() : std::string();
  return name.empty() ? object->GetImpl(0)->IsA() : name;
}

namespace {
// Appends to reps the reps from below `from` down to the first one (depth first) named name.
bool FindBelow(const KVORep* from, const std::string& name, KVORepPath& reps) {
  const KVOListPtrKVORep* children = from->GetChildren();
  if (!children) return false;
  for (KVORep* child : *children) {
    if (!child) break;
    reps.AddRep(child);
    if (KVOViewer::RepName(child) == name || FindBelow(child, name, reps)) return true;
    reps.RemoveRep(child);
  }
  return false;
}
}  // namespace

HRESULT KVOViewer::PickByName(const std::vector<std::string>& names, KVOPathElement& path,
                              int interactiveContext) {
  KVORep* root = GetRootRep();
  if (!root || names.empty() || RepName(root) != names[0]) return E_FAIL;
  KVORepPath reps;
  reps.AddRep(root);
  for (std::size_t i = 1; i < names.size(); ++i)
    if (!FindBelow(reps.GetLowestRep(), names[i], reps)) return E_FAIL;
  KVOPathElement decoded;
  HRESULT hr = Pick(reps, interactiveContext, decoded);
  if (SUCCEEDED(hr)) path = decoded;
  return hr;
}

std::string KVOViewer::Dump() {
  return KVOSceneGraphDump::Viewer(*this);
}
