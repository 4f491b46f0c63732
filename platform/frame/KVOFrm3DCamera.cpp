/*
 * Holds a placement and a projection, and writes them to a viewer's main viewpoint when
 * ApplyCameraToViewer is called. Reframing works on local copies, so the camera's own origin and
 * target stay as they were set.
 */
#include "KVOFrm3DCamera.h"

#include "KVORep.h"
#include "KVOViewer.h"

KVO_IMPLEMENT_CLASS(KVOFrm3DCamera, Implementation, KVOBaseUnknown)

KVOFrm3DCamera::KVOFrm3DCamera(const KVOString& name, const KVOMathPoint& origin,
                               const KVOMathPoint& direction, const KVOMathPoint& zenith)
    : _name(name), _origin(origin), _sight(direction), _up(zenith), _target(origin + direction) {}

KVOFrm3DCamera::~KVOFrm3DCamera() = default;

void KVOFrm3DCamera::SetProjectionType(int type) {
  if (type == Conic || type == Parallel) _type = type;
}

HRESULT KVOFrm3DCamera::ApplyCameraToViewer(KVOViewer* viewer) {
  if (!viewer) return E_INVALIDARG;
  KVO3DViewpoint& view = viewer->GetMainViewpoint();
  // The viewpoint numbers its projections the other way round.
  if (_type == Conic) {
    // Only the value that belongs to the projection is passed on: the angle when conic, the zoom
    // when parallel.
    view.SetProjectionType(KVO3DViewpoint::Conic);
    view.SetAngle(static_cast<float>(_angle));
  } else {
    view.SetProjectionType(KVO3DViewpoint::Parallel);
    view.SetZoom(static_cast<float>(_zoom));
  }
  KVOMathPoint origin = _origin, target = _target;
  KVORep* shown = _reframe ? viewer->GetRootRep() : nullptr;
  // Infinite or empty bounds give no usable distance, so the camera's own origin and target are
  // then applied.
  if (shown && !shown->GetBoundingElement().IsInfinite() && shown->GetBoundingElement().GetRadius() > 0) {
    const float* c = shown->GetBoundingElement().GetCenter();
    target = KVOMathPoint(c[0], c[1], c[2]);
    // With centre (0, 0, 0), radius 5 and sight (1, 0, 0), the eye goes to (-10, 0, 0).
    origin = target - _sight * (2.0 * shown->GetBoundingElement().GetRadius());
  }
  view.SetOrigin(KVOMathPointf(origin));
  view.SetSightDirection(KVOMathPointf(_sight));
  view.SetUpDirection(KVOMathPointf(_up));
  view.SetTarget(KVOMathPointf(target));
  return S_OK;
}
