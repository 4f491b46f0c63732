/*
 * Keeps the list of shown objects, listens to their model dispatchers and places the camera.
 * Attach records an object, its interface and its dispatcher, and Detach undoes this; the
 * dispatcher pointer is shared by attachments and must be cleared through ForgetDispatcher before
 * it dangles. Reframe works from the scene sphere and the sight direction, so both must be set
 * beforehand.
 */
#include "KVO3DViewpoint.h"

#include <algorithm>
#include <cmath>

#include "KVOIModelEvents.h"
#include "KVONotificationDispatcher.h"
#include "KVOViewProjection.h"
#include "KVOViewer.h"
#include "KVOVisuIIDRegistry.h"

KVO3DViewpoint::~KVO3DViewpoint() {
  DetachAll();
}

HRESULT KVO3DViewpoint::Attach(KVOBaseUnknown* object, const IID& iid) {
  if (!object) return E_INVALIDARG;
  // Objects are compared by identity, since two pointers to different interfaces may denote the
  // same object.
  for (const Attachment& a : _attachments)
    if (a.iid == iid && KVOIdentityOf(a.object.get()) == KVOIdentityOf(object)) return S_OK;
  KVOIVisu_var visu;
  visu.Attach(KVOVisuIIDRegistry::QueryVisu(object, iid));  // handed over with one reference
  if (!visu) return E_FAIL;
  // The returned rep is not kept here; RepOf asks the visualisation for it again.
  visu->GiveRep();
  KVOIModelEvents_var events(object);
  KVONotificationDispatcher* d = events ? events->GetDispatcher() : nullptr;
  if (d) d->AddListener(this);
  _attachments.push_back({KVOBaseUnknown_var(object), iid, d});
  return S_OK;
}

HRESULT KVO3DViewpoint::Detach(KVOBaseUnknown* object, const IID& iid) {
  for (auto it = _attachments.begin(); it != _attachments.end(); ++it) {
    if (it->iid != iid || KVOIdentityOf(it->object.get()) != KVOIdentityOf(object)) continue;
    KVONotificationDispatcher* d = it->dispatcher;
    // The viewpoint may hold the object's last reference, and its dispatcher goes with the object: it is
    // let go only once the viewpoint stopped listening.
    const KVOBaseUnknown_var held = it->object;
    _attachments.erase(it);
    // Other attachments may share the dispatcher, for instance one object shown through two
    // interfaces, so listening ends with the last of them. The search runs after the erase so that
    // the entry being removed does not count.
    bool stillListening = std::any_of(_attachments.begin(), _attachments.end(),
                                      [d](const Attachment& a) { return a.dispatcher == d; });
    if (d && !stillListening) d->RemoveListener(this);
    return S_OK;
  }
  return E_FAIL;
}

void KVO3DViewpoint::DetachAll() {
  // Each pass finds at least the last entry itself, so the list shrinks and the loop ends.
  while (!_attachments.empty()) {
    Attachment& a = _attachments.back();
    Detach(a.object.get(), a.iid);
  }
}

KVORep* KVO3DViewpoint::RepOf(const Attachment& attachment) {
  KVOIVisu_var visu;
  visu.Attach(KVOVisuIIDRegistry::QueryVisu(attachment.object.get(), attachment.iid));  // handed over
  return visu ? visu->GiveRep() : nullptr;  // the rep stays the visualisation's
}

void KVO3DViewpoint::CollectIIDs(const KVONotificationDispatcher* dispatcher, std::vector<IID>& iids) const {
  // Adds to what iids already holds, skipping identifiers present in it, so results can be
  // gathered over several calls.
  for (const Attachment& a : _attachments)
    if (a.dispatcher == dispatcher && std::find(iids.begin(), iids.end(), a.iid) == iids.end())
      iids.push_back(a.iid);
}

void KVO3DViewpoint::ForgetDispatcher(const KVONotificationDispatcher* dispatcher) {
  // The attachments stay, but with a null dispatcher a later Detach skips RemoveListener on an
  // object that is gone.
  for (Attachment& a : _attachments)
    if (a.dispatcher == dispatcher) a.dispatcher = nullptr;
}

void KVO3DViewpoint::Reframe(float width, float height, float, float) {
  _supportWidth = width;
  _supportHeight = height;
  const double radius = _sceneRadius;
  const double length =
      std::sqrt(double(_sight.x) * _sight.x + double(_sight.y) * _sight.y + double(_sight.z) * _sight.z);
  // Written as negated comparisons so that NaN is refused too; the camera then stays as it was.
  if (!(radius > 0) || !std::isfinite(radius) || !(length > 0) || !std::isfinite(length)) return;
  // A margin round the scene, as a first framing leaves one.
  const double field = radius * 1.1;
  double distance = 4 * radius;
  if (_projection == Conic) {
    // Half the full angle, in radians. The clamp keeps the sine away from zero, which would send
    // the eye to infinity.
    const double half = std::clamp(double(_angle), 1.0, 179.0) * std::acos(-1.0) / 360.0;
    // The sine, not the tangent, puts the edge of the view cone tangent to the sphere: at 30
    // degrees the eye stands field / sin(15°), about 4.25 scene radii away.
    distance = field / std::sin(half);
  } else {
    // With radius 10 the field is 11 and the zoom 1/11, so 2 / zoom shows 22 units, the enlarged
    // diameter. The distance of 40 does not affect the size here.
    _zoom = static_cast<float>(1 / field);
  }
  _target = _sceneCentre;
  // Dividing by the length lets the sight direction be of any non-zero length.
  const double back = distance / length;
  _origin = KVOMathPointf(static_cast<float>(_sceneCentre.x - _sight.x * back),
                          static_cast<float>(_sceneCentre.y - _sight.y * back),
                          static_cast<float>(_sceneCentre.z - _sight.z * back));
}

HRESULT KVO3DViewpoint::ComputeProjection(const KVOMathPointf& point, KVOMathPoint2Df& pixel, float width,
                                          float height, float, float) const {
  double x = 0, y = 0, depth = 0;
  // Uses the size passed in, not the support kept by Reframe.
  if (!KVOViewProjection(*this, width, height).Project(point.x, point.y, point.z, x, y, depth)) return E_FAIL;
  pixel = KVOMathPoint2Df(static_cast<float>(x), static_cast<float>(y));
  return S_OK;
}

KVOVizViewer* KVO3DViewpoint::GetVizViewer() const {
  // Matches by address, so a viewpoint with a copied placement is not taken for the viewer's own.
  for (KVOViewer* viewer : KVOViewer::GetViewers())
    if (&viewer->GetMainViewpoint() == this) return viewer;
  return nullptr;
}

void KVO3DViewpoint::CopyPlacement(const KVO3DViewpoint& other) {
  _projection = other._projection;
  _angle = other._angle;
  _zoom = other._zoom;
  _origin = other._origin;
  _sight = other._sight;
  _up = other._up;
  _target = other._target;
  _sceneCentre = other._sceneCentre;
  _sceneRadius = other._sceneRadius;
}
