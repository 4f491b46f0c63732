#pragma once
// Reps from the root down to a leaf, each held with a reference, and the viewer they were picked in.
#include <vector>

#include "KVOHandle.h"
#include "KVORep.h"

class KVO3DViewpoint;
class KVOViewer;

class KVORepPath : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVORepPath() = default;
  KVORepPath(const KVORepPath& other) = default;
  KVORepPath& operator=(const KVORepPath& other) = default;
  ~KVORepPath() override;

  // The viewer is not held: the path answers it, and its main viewpoint, only while it lives.
  void SetViewer(const KVOViewer* viewer);
  KVOViewer* GetViewer() const;
  // Whether the path was picked in a viewer, gone or not.
  bool HasViewer() const { return _viewer != 0; }
  KVO3DViewpoint* GetViewpoint() const;

  // Appends below the lowest rep (the flag is passed on unchanged).
  void AddRep(KVORep* rep, int flag = 0);
  // The first occurrence; E_FAIL when absent.
  HRESULT RemoveRep(KVORep* rep);
  void Empty();
  int Size() const { return static_cast<int>(_reps.size()); }
  // From 0 (the root); null outside.
  KVORep* GetRep(int index) const;
  KVORep* GetLowestRep() const { return GetRep(Size() - 1); }

  // 3 means no B-Rep decoding.
  int GetInteractiveContext() const { return _interactiveContext; }
  void SetInteractiveContext(int context) { _interactiveContext = context; }

 protected:
  void ReplaceAt(int index, KVORep* rep);

 private:
  std::vector<KVOClassHandle<KVORep>> _reps;
  int _interactiveContext = 0;
  unsigned _viewer = 0;  // its serial number; 0 for none
};
