#pragma once
// The container of a controller's tree (KVOINavigContainer), made by the controller and held by it.
#include "KVOINavigContainer.h"

class KVONavigController;

class KVONavigContainer : public KVOINavigContainer {
  KVO_DECLARE_CLASS
 public:
  explicit KVONavigContainer(KVONavigController* controller);
  ~KVONavigContainer() override;
  KVONavigContainer(const KVONavigContainer&) = delete;
  KVONavigContainer& operator=(const KVONavigContainer&) = delete;

  HRESULT GetRootObjects(KVOListValKVOBaseUnknown_var& roots) override;
  // Deselects every node of the tree.
  void ClearSelection() override;
  int GetClearCount() const { return _clears; }

  // Called by the controller as it goes.
  void Forget() { _controller = nullptr; }

 private:
  KVONavigController* _controller;
  int _clears = 0;
};
