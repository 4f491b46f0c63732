#pragma once
// What a view shows: model objects, each through one visualisation interface, and where from. A
// viewpoint listens to the model events of what it shows, so their notifications reach its
// visualisations. Its eye looks from the origin along the sight direction with the up direction
// upwards; a parallel projection (type 0) shows 2 / zoom model units across the shorter side of the
// image, a conic one (type 1) the full angle, in degrees, across it.
#include <vector>

#include "KVOHandle.h"
#include "KVOIID.h"
#include "KVOMathPoint2Df.h"
#include "KVOMathPointf.h"
#include "KVOViewpoint.h"

class KVONotificationDispatcher;
class KVORep;

class KVO3DViewpoint : public KVOViewpoint {
 public:
  KVO3DViewpoint() = default;
  ~KVO3DViewpoint() override;
  KVO3DViewpoint(const KVO3DViewpoint&) = delete;
  KVO3DViewpoint& operator=(const KVO3DViewpoint&) = delete;

  // Shows the object's rep for iid; attaching the same pair twice changes nothing.
  // E_INVALIDARG for null, E_FAIL when the object has no such visualisation.
  HRESULT Attach(KVOBaseUnknown* object, const IID& iid);
  HRESULT Detach(KVOBaseUnknown* object, const IID& iid);
  void DetachAll();

  struct Attachment {
    KVOBaseUnknown_var object;
    IID iid;
    KVONotificationDispatcher* dispatcher;  // null when the object has no model events
  };
  const std::vector<Attachment>& GetAttachments() const { return _attachments; }
  // The rep shown for an attachment (built when needed); null when there is none.
  static KVORep* RepOf(const Attachment& attachment);

  // The identifiers this viewpoint shows through the dispatcher.
  void CollectIIDs(const KVONotificationDispatcher* dispatcher, std::vector<IID>& iids) const;
  // The dispatcher goes (its object is being destroyed).
  void ForgetDispatcher(const KVONotificationDispatcher* dispatcher);

  enum Projection { Parallel = 0, Conic = 1 };
  int GetProjectionType() const { return _projection; }
  void SetProjectionType(int type) { _projection = type == Conic ? Conic : Parallel; }
  float GetAngle() const { return _angle; }
  void SetAngle(float degrees) { _angle = degrees; }
  float GetZoom() const { return _zoom; }
  void SetZoom(float zoom) { _zoom = zoom; }
  const KVOMathPointf& GetOrigin() const { return _origin; }
  void SetOrigin(const KVOMathPointf& origin) { _origin = origin; }
  const KVOMathPointf& GetSightDirection() const { return _sight; }
  void SetSightDirection(const KVOMathPointf& sight) { _sight = sight; }
  const KVOMathPointf& GetUpDirection() const { return _up; }
  void SetUpDirection(const KVOMathPointf& up) { _up = up; }
  const KVOMathPointf& GetTarget() const { return _target; }
  void SetTarget(const KVOMathPointf& target) { _target = target; }
  // The sphere round what the viewpoint shows, which a reframe fits; a radius not above 0 fits nothing.
  void SetScene(const KVOMathPointf& centre, float radius) {
    _sceneCentre = centre;
    _sceneRadius = radius;
  }
  // Fits the view to a support of width by height pixels, the field on its shorter side: it keeps its
  // sight, up direction and projection, looks at the centre of the scene and takes all of it in (a
  // conic projection by moving the eye back, a parallel one by its zoom). Without a scene only the
  // support is kept. It lacks printing at a scale: the millimetres per unit and the pixel ratio change
  // nothing yet.
  void Reframe(float width, float height, float mmPerUnit, float ratio);
  float GetSupportWidth() const { return _supportWidth; }
  float GetSupportHeight() const { return _supportHeight; }
  // The pixel of a point of the scene on a support of width by height pixels (KVOViewProjection); the
  // millimetres per unit and the pixel ratio change nothing yet. E_FAIL, pixel untouched, for a point
  // that does not show (behind the eye).
  HRESULT ComputeProjection(const KVOMathPointf& point, KVOMathPoint2Df& pixel, float width, float height,
                            float mmPerUnit, float ratio) const override;
  // Takes the other's camera (projection, angle, zoom, eye, sight, up, target) and scene; what it
  // shows and its support stay its own.
  void CopyPlacement(const KVO3DViewpoint& other);
  // The viewer whose main viewpoint this is; null for another.
  KVOVizViewer* GetVizViewer() const override;

 private:
  std::vector<Attachment> _attachments;
  int _projection = Parallel;
  float _angle = 30.f;
  float _zoom = 1.f;
  KVOMathPointf _origin{0.f, 0.f, 10.f};
  KVOMathPointf _sight{0.f, 0.f, -1.f};
  KVOMathPointf _up{0.f, 1.f, 0.f};
  KVOMathPointf _target{0.f, 0.f, 0.f};
  float _supportWidth = 0.f, _supportHeight = 0.f;
  KVOMathPointf _sceneCentre{0.f, 0.f, 0.f};
  float _sceneRadius = 0.f;
};
