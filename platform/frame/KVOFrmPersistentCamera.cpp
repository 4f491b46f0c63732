/*
 * Converts between the plain camera record in a document's header and a live frame camera, as an
 * extension of "KVODocument". Both directions reach the record through ExtendedObject(), so the
 * extension keeps no camera of its own. Reading builds a fresh camera on each call; writing fills
 * a local record and checks it before the header changes.
 */
#include "KVOFrmPersistentCamera.h"

#include "KVODocument.h"
#include "KVOFrm3DCamera.h"

KVO_IMPLEMENT_EXTENSION(KVOFrmPersistentCamera, CodeExtension, KVOBaseUnknown, "KVODocument")
KVO_BOA(KVOIPersistentCamera, KVOFrmPersistentCamera)

namespace {
KVOMathPoint PointOf(const std::array<double, 3>& p) {
  return KVOMathPoint(p[0], p[1], p[2]);
}

std::array<double, 3> ArrayOf(const KVOMathPoint& p) {
  return {p.x, p.y, p.z};
}
}  // namespace

HRESULT KVOFrmPersistentCamera::GetCamera(KVOICamera*& camera) {
  // Cleared before any test, so a failure leaves the caller with null and not an old pointer.
  camera = nullptr;
  auto* document = KVOImplAs<KVODocument>(ExtendedObject(), 0);
  if (!document || !document->GetHeader().camera) return E_FAIL;
  const KVODocumentHeader::Camera& kept = *document->GetHeader().camera;
  auto* made =
      new KVOFrm3DCamera("DocumentCamera", PointOf(kept.origin), PointOf(kept.sight), PointOf(kept.up));
  made->SetProjectionType(kept.projection);
  made->SetAngle(kept.angle);
  made->SetZoom(kept.zoom);
  made->SetTarget(PointOf(kept.target));
  camera = made;
  camera->AddRef();  // the caller's reference
  return S_OK;
}

HRESULT KVOFrmPersistentCamera::SetCamera(KVOICamera* camera, int) {
  KVOI3DCamera_var placed(camera);
  auto* document = KVOImplAs<KVODocument>(ExtendedObject(), 0);
  // Tested before the document, so an unsuitable camera gives E_INVALIDARG even when there is no
  // document either.
  if (!placed) return E_INVALIDARG;
  if (!document) return E_FAIL;
  KVODocumentHeader::Camera kept;
  kept.projection = placed->GetProjectionType();
  kept.angle = placed->GetAngle();
  kept.zoom = placed->GetZoom();
  kept.origin = ArrayOf(placed->GetOrigin());
  kept.sight = ArrayOf(placed->GetSightDirection());
  kept.up = ArrayOf(placed->GetUpDirection());
  kept.target = ArrayOf(placed->GetTarget());
  // What the document keeps is what its file can be read back with.
  if (KVODocumentHeader::CameraProblem(kept)) return E_FAIL;
  // Reached only once the record has passed the check: a refused placement, such as one with an
  // angle of 180, leaves the camera kept before in place.
  document->EditHeader().camera = kept;
  return S_OK;
}
