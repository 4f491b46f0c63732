#pragma once
// The undo engine of an editor. Changes are logged as KVOUndoRecords into the newest open transaction;
// committing a range of open transactions makes their records one undo step, aborting one undoes its
// records at once. Undo and redo replay whole steps; while one runs, IsUndoRedoRunning answers 1 and
// nothing can be logged (the replay must not record itself).
//
// There is always a transaction open, so a change is never lost for want of one: the engine opens one
// when it is made, and again whenever a commit, an abort, an undo or a redo leaves none open.
//
// Events, dispatched on the engine with a KVOUndoNotification: BeginTransactionEvent (number),
// CommitEvent (number of the step made, or 0 when the range held nothing), AbortEvent (number),
// BeginUndoEvent / EndUndoEvent and BeginRedoEvent / EndRedoEvent (number of the step). Around them the
// documents a step changes hear of it (KVODocEvents).
//
// The engine of an editor follows the editor's document: each deletion of a feature there is logged
// (KVOFeatureDeletionRecord), and each change of a feature's activity (KVOActivityChangeRecord), unless
// it is a replay's.
#include <vector>

#include "KVOCallbackManager.h"
#include "KVOEventSubscriber.h"
#include "KVOHandle.h"

class KVOUndoRecord;

class KVODiaNoEngine : public KVOEventSubscriber {
  KVO_DECLARE_CLASS
 public:
  KVODiaNoEngine();
  ~KVODiaNoEngine() override;
  KVODiaNoEngine(const KVODiaNoEngine&) = delete;
  KVODiaNoEngine& operator=(const KVODiaNoEngine&) = delete;

  static KVOCallbackEvent BeginTransactionEvent();
  static KVOCallbackEvent CommitEvent();
  static KVOCallbackEvent AbortEvent();
  static KVOCallbackEvent BeginUndoEvent();
  static KVOCallbackEvent EndUndoEvent();
  static KVOCallbackEvent BeginRedoEvent();
  static KVOCallbackEvent EndRedoEvent();

  // Opens a transaction and answers its number (from 1); the flags are kept for the caller. 0 while an
  // undo or redo runs.
  int NewTransaction(int flags);
  // Closes the open transactions numbered from..to into one undo step (none when they logged nothing)
  // and forgets what could be redone. E_FAIL when none of them is open.
  HRESULT CommitTransaction(int from, int to);
  // Undoes the records of the open transaction, newest first, and drops it. E_FAIL when it is not open.
  HRESULT AbortTransaction(int number);
  // 1 while the transaction is open and has logged nothing; 0 otherwise.
  int IsTransactionEmpty(int number) const;
  // The newest open transaction, or 0.
  int GetCurrentTransaction() const;

  // Logs into the newest open transaction and holds the record. E_FAIL while an undo or redo runs,
  // E_INVALIDARG for null.
  HRESULT Log(KVOUndoRecord* record);

  // Commits the open transactions first when they logged anything, so the latest work is what goes.
  // E_FAIL with nothing to do.
  HRESULT Undo();
  HRESULT Redo();
  int GetUndoCount() const { return static_cast<int>(_done.size()); }
  int GetRedoCount() const { return static_cast<int>(_undone.size()); }
  int IsUndoRedoRunning() const { return _replaying ? 1 : 0; }
  // What commands ask of the dialog engine: the current editor's engine (null without one), and
  // whether it is applying an undo or a redo.
  static KVODiaNoEngine* GetNoEngine();
  int GetUndoRedoMode() const { return IsUndoRedoRunning(); }

  // Logs the deletions of features the document announces (KVODocEvents::FeatureDeletionEvent).
  void FollowDocument(KVOBaseUnknown* document);

 private:
  struct Transaction {
    int number;
    int flags;
    std::vector<KVOHandle<KVOUndoRecord>> records;
  };
  void Announce(KVOCallbackEvent event, int number);
  void OnFeatureDeletion(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                         KVOCallback);
  void OnActivityChange(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData,
                        KVOCallback);
  // Tells each document the step changed of the objects its records made, or of those they deleted.
  static void TellDocuments(const Transaction& step, KVOCallbackEvent event, bool made);
  void KeepOneOpen();
  std::vector<Transaction>::iterator FindOpen(int number);

  std::vector<Transaction> _open;
  std::vector<Transaction> _done;
  std::vector<Transaction> _undone;
  int _next = 1;
  bool _replaying = false;
};
