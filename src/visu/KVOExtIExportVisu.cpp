/*
 * Runs one attachment at a time through the visualisation manager. Attach builds the path,
 * viewpoint and interface list, Detach passes the same three back to the manager and then drops
 * them, and GetRep answers only in between. The flags given to Attach are kept, because they also
 * decide whether Detach calls its hook.
 */
#include "KVOExtIExportVisu.h"

#include "KVOI3DGeoVisu.h"
#include "KVOVisManager.h"

KVO_IMPLEMENT_CLASS(KVOExtIExportVisu, Implementation, KVOBaseUnknown)

namespace {
constexpr int kAroundAttach = 2;
constexpr int kBeforeAttach = 4;
}  // namespace

KVOExtIExportVisu::~KVOExtIExportVisu() {
  ReleaseAttachment();
}

void KVOExtIExportVisu::ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                                             const KVOSysChangeComponentStateContext* ctx) {
  if (newState == KVOComponentStateDestroyed) ReleaseAttachment();
  KVOBaseUnknown::ChangeComponentState(oldState, newState, ctx);
}

void KVOExtIExportVisu::ReleaseAttachment() {
  _viewpoint.reset();
  _path = KVOClassHandle<KVOPathElement>();
  _iids.clear();
  _attached = 0;
}

HRESULT KVOExtIExportVisu::Attach(int flags) {
  // A second Attach is refused before _flags changes, so the pending Detach still follows the
  // flags of the first.
  if (_attached) return E_FAIL;
  _flags = flags;
  KVOVisManager* manager = KVOVisManager::GetVisManager();
  if (!manager) return E_FAIL;
  _viewpoint = std::make_unique<KVO3DViewpoint>();
  _path = KVOClassHandle<KVOPathElement>(new KVOPathElement(ExtendedObject()));
  _iids.assign(1, IID_KVOI3DGeoVisu);
  // The hooks' results are not looked at: a subclass answering E_FAIL does not stop the
  // attachment. Flags of 6 call both hooks here, and BeforeDetach later.
  if (_flags & kBeforeAttach) BeforeAttach();
  manager->AttachTo(_path.get(), _viewpoint.get(), _iids, nullptr, 0, 0, 0, 0, 0);
  _attached = 1;
  if (_flags & kAroundAttach) AfterAttach();
  return S_OK;
}

HRESULT KVOExtIExportVisu::Detach() {
  KVOVisManager* manager = KVOVisManager::GetVisManager();
  if (!_attached || !manager) return E_FAIL;
  if (_flags & kAroundAttach) BeforeDetach();
  // The manager must be done with the raw path and viewpoint pointers before ReleaseAttachment
  // lets their owners go.
  manager->DetachFrom(_path.get(), _viewpoint.get(), _iids, 1);
  ReleaseAttachment();
  return S_OK;
}

KVORep* KVOExtIExportVisu::GetRep() {
  if (!_attached) return nullptr;
  KVOI3DGeoVisu_var visu(ExtendedObject());
  return visu ? visu->GetRep() : nullptr;
}

void KVOExtIExportVisu::BeginSeries() {
  _inSeries = 1;
  _seriesCounter = 0;
}

HRESULT KVOExtIExportVisu::EndSeries() {
  _inSeries = 0;
  _seriesCounter = 0;
  return S_OK;
}

HRESULT KVOExtIExportVisu::AfterAttach() {
  return E_FAIL;
}

HRESULT KVOExtIExportVisu::BeforeDetach() {
  return E_FAIL;
}

HRESULT KVOExtIExportVisu::BeforeAttach() {
  return E_FAIL;
}
