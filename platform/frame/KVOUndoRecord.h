#pragma once
// One undoable change, logged by the model into the open transaction of an editor's undo engine.
#include <string>

#include "KVOBaseUnknown.h"

class KVOUndoRecord : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOUndoRecord() = default;
  ~KVOUndoRecord() override = default;

  virtual HRESULT Undo() = 0;
  virtual HRESULT Redo() = 0;
  // One line for the host's listings.
  virtual std::string Describe() const { return IsA(); }
};
