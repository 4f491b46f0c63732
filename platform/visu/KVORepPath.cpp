/*
 * Keeps an ordered list of held reps and remembers the viewer by its serial number, looked up
 * again at each GetViewer call, so that no pointer to a viewer can go stale in the path.
 */
#include "KVORepPath.h"

#include <algorithm>

#include "KVOViewer.h"

KVO_IMPLEMENT_CLASS(KVORepPath, Implementation, KVOBaseUnknown)

KVORepPath::~KVORepPath() {
  Empty();
}

void KVORepPath::AddRep(KVORep* rep, int) {
  if (rep) _reps.emplace_back(rep);
}

HRESULT KVORepPath::RemoveRep(KVORep* rep) {
  auto it = std::find_if(_reps.begin(), _reps.end(), [rep](const auto& held) { return held.get() == rep; });
  if (it == _reps.end()) return E_FAIL;
  const KVOClassHandle<KVORep> removed = *it;  // released once the path no longer lists it
  _reps.erase(it);
  return S_OK;
}

void KVORepPath::Empty() {
  // Released once the path is empty: a release may run code that looks at the path.
  std::vector<KVOClassHandle<KVORep>> old;
  old.swap(_reps);
}

KVORep* KVORepPath::GetRep(int index) const {
  return index >= 0 && index < Size() ? _reps[index].get() : nullptr;
}

void KVORepPath::ReplaceAt(int index, KVORep* rep) {
  if (index < 0 || index >= Size() || !rep) return;
  KVOClassHandle<KVORep> replaced(rep);
  // The old rep ends up in the local handle and is released on return, when the slot already lists
  // the new one.
  std::swap(_reps[index], replaced);
}

void KVORepPath::SetViewer(const KVOViewer* viewer) {
  _viewer = viewer ? viewer->GetSerial() : 0;
}

KVOViewer* KVORepPath::GetViewer() const {
  return KVOViewer::FromSerial(_viewer);
}

KVO3DViewpoint* KVORepPath::GetViewpoint() const {
  KVOViewer* viewer = GetViewer();
  return viewer ? &viewer->GetMainViewpoint() : nullptr;
}
