#pragma once
// The adapter base of an element's visualisation interfaces: a list of identifiers, each once, in the
// order they were added. Derived classes bind it directly (the class is the interface).
#include <memory>
#include <vector>

#include "KVOIVisuInterfaces.h"

class KVOExtIVisuInterfaces : public KVOIVisuInterfaces {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOExtIVisuInterfaces, KVOBaseUnknown, KVOIVisuInterfaces)
 public:
  KVOExtIVisuInterfaces() = default;
  ~KVOExtIVisuInterfaces() override = default;

  // S_OK, also for an element without any (the list is then empty).
  HRESULT GetVisuInterface(KVORawCollPV& interfaces) override;
  // Replaces the list by copies of the given identifiers; null entries are skipped, repeats kept once.
  HRESULT SetVisuInterface(const KVORawCollPV& interfaces) override;
  // S_OK when added, S_FALSE when the element already had it.
  HRESULT AddVisuInterface(const IID& iid) override;
  // S_OK when removed, S_FALSE when the element did not have it.
  HRESULT RemVisuInterface(const IID& iid) override;

 private:
  // Held one by one so that the pointers handed out by GetVisuInterface stay put while others are added.
  std::vector<std::unique_ptr<IID>> _interfaces;
};
