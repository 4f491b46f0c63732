#pragma once
// The command that makes a transaction of the current editor's undo engine one undo step: a dialog
// that worked in a transaction of its own hands it over when it is done (its father, usually).
#include "KVOCommand.h"

class KVOUndoCommand : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  explicit KVOUndoCommand(KVOCommand* father = nullptr);
  ~KVOUndoCommand() override;

  // Commits the open transaction number as one step. E_FAIL without a current editor or when the
  // transaction is not open.
  HRESULT AddTransaction(int number);
};
