#pragma once
// The box of a window that shows a specification tree; it owns the tree's controller.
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

 private:
  KVOClassHandle<KVONavigController> _controller;
};
