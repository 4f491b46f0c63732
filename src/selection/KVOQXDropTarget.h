#pragma once
// The part editor's drop target.
#include "KVOCCPDropTarget.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOQXDropTarget : public KVOCCPDropTarget {
  KVO_DECLARE_CLASS
 public:
  // Least form: reorders, replaces and moves nothing yet; a drop pastes as the frame's own target does.
  explicit KVOQXDropTarget(KVOFrmEditor* editor);
  ~KVOQXDropTarget() override = default;
};
