#pragma once
// The box of a window that shows a specification tree; it owns the tree's controller.
#include <vector>

#include "KVOHandle.h"
#include "KVONavigController.h"

class KVONavigBox : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  explicit KVONavigBox(KVOBaseUnknown* root);
  ~KVONavigBox() override;
  KVONavigBox(const KVONavigBox&) = delete;
  KVONavigBox& operator=(const KVONavigBox&) = delete;

  KVONavigController* GetController() const { return _controller.get(); }

  // The roots of its trees, in order.
  std::vector<KVOBaseUnknown_var> GetAllRoots() const;
  // See KVONavigController::AddRoot and RemoveRoot.
  HRESULT AddRoot(KVOBaseUnknown* root) { return _controller->AddRoot(root); }
  HRESULT RemoveRoot(KVOBaseUnknown* root) { return _controller->RemoveRoot(root); }

 private:
  KVOClassHandle<KVONavigController> _controller;
};
