/*
 * Shows one root object through a viewpoint, and turns picks into model paths and model paths back
 * into reps. A pick by names first becomes a chain of reps with a meeting point, then takes the
 * same decoding as any other pick path, done by the visualisation of the object its top rep shows.
 * Live viewers sit in one process-wide list, kept by the constructor and destructor, which lookups
 * by serial number search.
 */
#include "KVOViewer.h"

#include <algorithm>
#include <cmath>

#include "KVO3DBagRep.h"
#include "KVO3DLineRep.h"
#include "KVO3DPointRep.h"
#include "KVOAreaPick.h"
#include "KVOGraphicPathElement.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIAlias.h"
#include "KVOPickPath.h"
#include "KVOSceneGraphDump.h"
#include "KVOSurfacicRep.h"
#include "KVOVisuIIDRegistry.h"

namespace {
KVOViewer* g_current = nullptr;
// A static local is made at first use, so even a viewer constructed during static initialisation
// finds the list ready.
std::vector<KVOViewer*>& Viewers() {
  static std::vector<KVOViewer*> viewers;
  return viewers;
}
}  // namespace

KVOViewer::KVOViewer(const char* name) : _name(name ? name : ""), _iid(IID_KVOI3DGeoVisu) {
  static unsigned last = 0;
  _serial = ++last;
  Viewers().push_back(this);
}

// Numbering starts at 1, which leaves 0 free for holders to mean no viewer.
KVOViewer* KVOViewer::FromSerial(unsigned serial) {
  if (serial == 0) return nullptr;
  for (KVOViewer* v : Viewers())
    if (v->_serial == serial) return v;
  return nullptr;
}

KVOViewer::~KVOViewer() {
  if (g_current == this) g_current = nullptr;
  auto& v = Viewers();
  // std::remove keeps the others in order, so the list stays in order of making.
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
  // The old root goes first because GetRoot and GetRootRep read only the front attachment. The
  // interface is replaced even when the new root is null.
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
  // Only the last unlock draws, and once for however many requests: lock, lock, request, request,
  // unlock, unlock adds 1 to _draws.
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
  return Decode(KVOPickPath(reps), interactiveContext, path);
}

// Takes the pick by value, so that the context set on it stays off the caller's own pick. The path
// does receive the context, even if the decoding then fails.
HRESULT KVOViewer::Decode(KVOPickPath pick, int interactiveContext, KVOPathElement& path) {
  pick.SetInteractiveContext(interactiveContext);
  path.SetInteractiveContext(interactiveContext);
  KVORep* top = pick.GetCurrentRep();
  KVOBaseUnknown* object = top ? top->GetIdentificator().GetId() : nullptr;
  KVOIVisu_var visu;
  visu.Attach(KVOVisuIIDRegistry::QueryVisu(object, _iid));  // handed over with one reference
  return visu ? visu->DecodeGraphic(pick, path) : E_FAIL;
}

HRESULT KVOViewer::Pick(const KVOPickPath& pick, KVOGraphicPathElement& path) {
  // Decoded into a local path, so that a failure leaves the caller's path as it was.
  KVOGraphicPathElement decoded;
  // The point met goes with the pick: a rep drawn as one leaf decodes by it.
  HRESULT hr = Decode(pick, pick.GetInteractiveContext(), decoded);
  if (FAILED(hr)) return hr;
  KVOClassHandle<KVOGraphicElementViewer> in(new KVOGraphicElementViewer(*this));
  decoded.SetViewer(in.get());
  if (pick.HasIntersection()) {
    const KVOMathPointf at = pick.GetMatrix().Apply(pick.GetIntersection());
    // The normal turns with the placement, without its translation.
    const KVOMathPointf origin = pick.GetMatrix().Apply({0.f, 0.f, 0.f});
    // The normal is moved like a point and the moved origin taken off again below. Under a shift
    // of (5, 0, 0) the normal (0, 0, 1) goes to (5, 0, 1), and less (5, 0, 0) it is (0, 0, 1)
    // again.
    KVOMathPointf tip = pick.GetMatrix().Apply(pick.GetNormal());
    KVOClassHandle<KVOGraphicElementIntersection> point(new KVOGraphicElementIntersection(at.x, at.y, at.z));
    KVOClassHandle<KVOGraphicElementNormale> normal(
        new KVOGraphicElementNormale(tip.x - origin.x, tip.y - origin.y, tip.z - origin.z));
    decoded.SetIntersection(point.get());
    decoded.SetNormal(normal.get());
  }
  path = decoded;
  return hr;
}

HRESULT KVOViewer::Pick(KVOPickPathList& list, int style, const KVOMathPoint2Df& pixel, float width,
                        float height) {
  return KVOAreaPick::Pick(*this, list, style, pixel, width, height);
}

HRESULT KVOViewer::Highlight(const KVOPathElement& path, KVORepPath& reps) {
  KVOIVisu_var visu;
  visu.Attach(KVOVisuIIDRegistry::QueryVisu(GetRoot(), _iid));  // handed over with one reference
  if (!visu) return E_FAIL;
  // Walked on a copy, because going to the top element changes the path's position and the
  // caller's path is const.
  KVOPathElement walk(path);
  walk.InitToTopElement();
  return visu->BuildHighlightLook(walk, reps);
}

std::string KVOViewer::RepName(const KVORep* rep) {
  if (!rep) return std::string();
  // A cell number of 0 counts as none. A numbered rep that is no face, line or point falls through
  // to the name of its object.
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
  // An object with no alias and one with an empty alias are both named by their class.
  return name.empty() ? object->GetImpl(0)->IsA() : name;
}

namespace {
// Appends to reps the reps from below `from` down to the first one (depth first) named name.
bool FindBelow(const KVORep* from, const std::string& name, KVORepPath& reps) {
  const KVOListPtrKVORep* children = from->GetChildren();
  if (!children) return false;
  for (KVORep* child : *children) {
    if (!child) break;
    // Added before the search goes down and taken off again if the branch fails, so reps holds
    // just the chain to the rep being tried. When nothing bears the name, reps ends as it began.
    reps.AddRep(child);
    if (KVOViewer::RepName(child) == name || FindBelow(child, name, reps)) return true;
    reps.RemoveRep(child);
  }
  return false;
}
}  // namespace

namespace {
// Where a pick at rep meets what it draws, in its own coordinates; false for a rep that draws nothing.
bool MetPoint(const KVORep* rep, KVOMathPointf& point, KVOMathPointf& normal) {
  // Lines and points set no normal, so theirs stays zero.
  normal = {0.f, 0.f, 0.f};
  if (auto* face = dynamic_cast<const KVOSurfacicRep*>(rep)) {
    const std::vector<float>& v = face->GetVertices();
    const std::vector<int>& t = face->GetTriangles();
    // A face without a triangle has no point to meet, so MeetBelow goes on looking elsewhere.
    if (t.size() < 3) return false;
    // Indices count vertices while coordinates lie three to a vertex: index 4 reads v[12], v[13]
    // and v[14]. SetMesh has already checked that each index has its vertex.
    auto at = [&](int k) { return KVOMathPointf(v[3 * t[k]], v[3 * t[k] + 1], v[3 * t[k] + 2]); };
    const KVOMathPointf a = at(0), b = at(1), c = at(2);
    point = {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
    normal = KVOAreaPick::Normal(a, b, c);
    return true;
  }
  if (auto* line = dynamic_cast<const KVO3DLineRep*>(rep)) {
    const float* p = line->GetPoints();
    point = {(p[0] + p[3]) / 2, (p[1] + p[4]) / 2, (p[2] + p[5]) / 2};
    return true;
  }
  if (auto* dot = dynamic_cast<const KVO3DPointRep*>(rep)) {
    const float* p = dot->GetPoint();
    point = {p[0], p[1], p[2]};
    return true;
  }
  return false;
}

// The first rep at or below rep (depth first) that draws something, placed by the bags above it in
// placement; false when none does. Bags cannot hold their ancestors, so the walk ends.
bool MeetBelow(const KVORep* rep, KVO4x4Matrix placement, KVOMathPointf& point, KVOMathPointf& normal,
               KVO4x4Matrix& met) {
  if (!rep) return false;
  if (MetPoint(rep, point, normal)) {
    met = placement;
    return true;
  }
  const KVOListPtrKVORep* children = rep->GetChildren();
  if (!children) return false;
  // placement is this call's own copy, so a bag's matrix reaches its children but not its
  // siblings. The outer matrix stands on the left, in the same order as in PickPathByName.
  if (auto* bag = dynamic_cast<const KVO3DBagRep*>(rep)) placement = placement * bag->GetMatrix();
  for (KVORep* child : *children) {
    if (!child) break;
    if (MeetBelow(child, placement, point, normal, met)) return true;
  }
  return false;
}
}  // namespace

HRESULT KVOViewer::PickPathByName(const std::vector<std::string>& names, KVOPickPath& pick,
                                  int interactiveContext) {
  KVORep* root = GetRootRep();
  if (!root || names.empty() || RepName(root) != names[0]) return E_FAIL;
  // Built apart from pick, so that a name failing halfway leaves the caller's pick alone.
  KVOPickPath reps;
  reps.AddRep(root);
  for (std::size_t i = 1; i < names.size(); ++i)
    if (!FindBelow(reps.GetLowestRep(), names[i], reps)) return E_FAIL;
  reps.SetInteractiveContext(interactiveContext);
  reps.SetViewer(this);
  // The lowest rep is placed by the bags above it on the path.
  KVO4x4Matrix placement;
  // Stops one short of the lowest rep, since MeetBelow applies that rep's own matrix if it is a
  // bag and it would otherwise count twice. For 3 reps, only those at 0 and 1 are taken.
  for (int i = 0; i + 1 < reps.Size(); ++i)
    if (auto* bag = dynamic_cast<const KVO3DBagRep*>(reps.GetRep(i)))
      placement = placement * bag->GetMatrix();
  KVOMathPointf point, normal;
  KVO4x4Matrix met;
  // When nothing at or below the lowest rep draws, the pick still succeeds, only without an
  // intersection.
  if (MeetBelow(reps.GetLowestRep(), placement, point, normal, met)) reps.SetIntersection(point, normal, met);
  pick = reps;
  return S_OK;
}

// Finds the reps first, then decodes them. A decoding that fails also leaves path untouched, but
// returns the visualisation's own code.
HRESULT KVOViewer::PickByName(const std::vector<std::string>& names, KVOGraphicPathElement& path,
                              int interactiveContext) {
  KVOPickPath pick;
  if (FAILED(PickPathByName(names, pick, interactiveContext))) return E_FAIL;
  return Pick(pick, path);
}

std::string KVOViewer::Dump() {
  return KVOSceneGraphDump::Viewer(*this);
}
