#pragma once
// One undoable change, logged by the model into the open transaction of an editor's undo engine.
#include <string>

#include "KVOBaseUnknown.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOUndoRecord : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOUndoRecord() = default;
  ~KVOUndoRecord() override = default;

  virtual HRESULT Undo() = 0;
  virtual HRESULT Redo() = 0;
  // One line for the host's listings.
  virtual std::string Describe() const { return IsA(); }

  // The document the change was made in (null for none), and the objects an undo of the change takes
  // out of the model (those it made) and those a redo takes out (those it deleted): the document hears
  // of them around each undo and redo (KVODocEvents).
  virtual KVOBaseUnknown* GetDocument() const { return nullptr; }
  virtual void ListMadeObjects(KVOListValKVOBaseUnknown_var&) const {}
  virtual void ListDeletedObjects(KVOListValKVOBaseUnknown_var&) const {}
};
