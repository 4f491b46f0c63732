#pragma once
// Sent by an undo engine on itself around its transactions, undos and redos (see KVODiaNoEngine).
#include "KVONotification.h"

class KVOUndoNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  explicit KVOUndoNotification(int transaction) : _transaction(transaction) {}
  ~KVOUndoNotification() override = default;
  // The transaction concerned; for an undo or redo, the number of the step.
  int GetTransaction() const { return _transaction; }

 private:
  int _transaction;
};
