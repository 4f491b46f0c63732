/*
 * Keeps interface identifiers as separate heap copies. Every insertion goes through
 * AddVisuInterface, which compares by value, so replacing the list also removes repeats. The
 * pointers GetVisuInterface gives out belong to this object and last until their entry is removed
 * or the list is replaced.
 */
#include "KVOExtIVisuInterfaces.h"

#include <algorithm>

KVO_IMPLEMENT_CLASS(KVOExtIVisuInterfaces, Implementation, KVOBaseUnknown)

HRESULT KVOExtIVisuInterfaces::GetVisuInterface(KVORawCollPV& interfaces) {
  interfaces.RemoveAll();
  for (const auto& iid : _interfaces) interfaces.Append(iid.get());
  return S_OK;
}

HRESULT KVOExtIVisuInterfaces::SetVisuInterface(const KVORawCollPV& interfaces) {
  // Copy first: the given pointers may be our own.
  std::vector<IID> given;
  for (void* p : interfaces)
    if (p) given.push_back(*static_cast<const IID*>(p));
  _interfaces.clear();
  // Given A, B, A, the third call answers S_FALSE and the list ends as A, B.
  for (const IID& iid : given) AddVisuInterface(iid);
  return S_OK;
}

HRESULT KVOExtIVisuInterfaces::AddVisuInterface(const IID& iid) {
  auto same = [&](const std::unique_ptr<IID>& p) { return *p == iid; };
  if (std::any_of(_interfaces.begin(), _interfaces.end(), same)) return S_FALSE;
  _interfaces.push_back(std::make_unique<IID>(iid));
  return S_OK;
}

HRESULT KVOExtIVisuInterfaces::RemVisuInterface(const IID& iid) {
  auto it = std::find_if(_interfaces.begin(), _interfaces.end(),
                         [&](const std::unique_ptr<IID>& p) { return *p == iid; });
  if (it == _interfaces.end()) return S_FALSE;
  // Erasing shifts the owning pointers, not the identifiers they own.
  _interfaces.erase(it);
  return S_OK;
}
