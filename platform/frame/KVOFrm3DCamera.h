#pragma once
// A 3D camera of the frame: KVOICamera, KVOI3DCamera and KVOIReframeCamera. It starts conic, at a
// 30 degree angle and zoom 1, looking from origin along direction with zenith up, its target one unit
// ahead. Applied to a viewer it places the viewer's main viewpoint; when it is to reframe, it keeps
// its directions and projection and frames what the viewer shows: the target at the centre of the
// shown bounds, the eye back along the sight by their diameter.
#include "KVOI3DCamera.h"
#include "KVOICamera.h"
#include "KVOIReframeCamera.h"

class KVOFrm3DCamera : public KVOICamera, public KVOI3DCamera, public KVOIReframeCamera {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOFrm3DCamera, KVOBaseUnknown, KVOICamera, KVOI3DCamera, KVOIReframeCamera)
 public:
  static constexpr int Conic = 0;
  static constexpr int Parallel = 1;

  KVOFrm3DCamera(const KVOString& name, const KVOMathPoint& origin, const KVOMathPoint& direction,
                 const KVOMathPoint& zenith);
  ~KVOFrm3DCamera() override;

  KVOString GetName() override { return _name; }
  // E_INVALIDARG for null.
  HRESULT ApplyCameraToViewer(KVOViewer* viewer) override;

  int GetProjectionType() override { return _type; }
  // Conic or Parallel; another value is ignored.
  void SetProjectionType(int type) override;
  void SetType(int type) { SetProjectionType(type); }
  double GetAngle() override { return _angle; }
  void SetAngle(double degrees) override { _angle = degrees; }
  double GetZoom() override { return _zoom; }
  void SetZoom(double zoom) override { _zoom = zoom; }
  KVOMathPoint GetOrigin() override { return _origin; }
  void SetOrigin(const KVOMathPoint& origin) override { _origin = origin; }
  KVOMathPoint GetSightDirection() override { return _sight; }
  void SetSightDirection(const KVOMathPoint& sight) override { _sight = sight; }
  KVOMathPoint GetUpDirection() override { return _up; }
  void SetUpDirection(const KVOMathPoint& up) override { _up = up; }
  KVOMathPoint GetTarget() override { return _target; }
  void SetTarget(const KVOMathPoint& target) override { _target = target; }

  void SetReframe(int reframe) override { _reframe = reframe != 0; }
  int GetReframe() override { return _reframe ? 1 : 0; }

 private:
  KVOString _name;
  int _type = Conic;
  double _angle = 30.0;
  double _zoom = 1.0;
  KVOMathPoint _origin, _sight, _up, _target;
  bool _reframe = false;
};
