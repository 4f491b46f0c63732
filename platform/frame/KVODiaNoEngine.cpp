/*
 * Keeps the undo history as three lists of transactions: open ones that collect records, done
 * steps and undone steps. Log appends to the newest open transaction, CommitTransaction merges a
 * range into one done step, and Undo and Redo move whole steps between the other two lists.
 * Replays run with _replaying up, which makes Log and NewTransaction refuse, so undoing a change
 * does not record a new one. Document callbacks feed the log through LogEach, and the documents
 * concerned are told before and after an undo or redo.
 */
#include "KVODiaNoEngine.h"

#include <algorithm>

#include "KVOActivityChangeRecord.h"
#include "KVOCallOnExit.h"
#include "KVODocEvents.h"
#include "KVOFeatureDeletionRecord.h"
#include "KVOFrmEditor.h"
#include "KVOSpecFeature.h"
#include "KVOSpecNotification.h"
#include "KVOUndoNotification.h"
#include "KVOUndoRecord.h"

KVO_IMPLEMENT_CLASS(KVODiaNoEngine, Implementation, KVOEventSubscriber)

namespace {
// Runs replay with the flag up; a record that throws still lowers it, so the engine logs again.
template <class F>
void Replaying(bool& flag, F replay) {
  flag = true;
  KVOCallOnExit lower([&flag] { flag = false; });
  replay();
}
}  // namespace

KVODiaNoEngine::KVODiaNoEngine() {
  KeepOneOpen();
}
KVODiaNoEngine::~KVODiaNoEngine() = default;

KVOCallbackEvent KVODiaNoEngine::BeginTransactionEvent() {
  return "KVOUndoBeginTransaction";
}
KVOCallbackEvent KVODiaNoEngine::CommitEvent() {
  return "KVOUndoCommitTransaction";
}
KVOCallbackEvent KVODiaNoEngine::AbortEvent() {
  return "KVOUndoAbortTransaction";
}
KVOCallbackEvent KVODiaNoEngine::BeginUndoEvent() {
  return "KVOUndoBeginUndo";
}
KVOCallbackEvent KVODiaNoEngine::EndUndoEvent() {
  return "KVOUndoEndUndo";
}
KVOCallbackEvent KVODiaNoEngine::BeginRedoEvent() {
  return "KVOUndoBeginRedo";
}
KVOCallbackEvent KVODiaNoEngine::EndRedoEvent() {
  return "KVOUndoEndRedo";
}

void KVODiaNoEngine::Announce(KVOCallbackEvent event, int number) {
  KVOCallbackManager* manager = GetDefaultCallbackManager(this);
  if (!manager->HasClients(event)) return;
  KVOClassHandle<KVOUndoNotification> notification(new KVOUndoNotification(number));
  manager->DispatchCallbacks(event, notification.get());
}

std::vector<KVODiaNoEngine::Transaction>::iterator KVODiaNoEngine::FindOpen(int number) {
  return std::find_if(_open.begin(), _open.end(),
                      [number](const Transaction& t) { return t.number == number; });
}

void KVODiaNoEngine::KeepOneOpen() {
  // NewTransaction opens nothing while a replay runs, so this has to be called after the flag is
  // lowered.
  if (_open.empty()) NewTransaction(0);
}

int KVODiaNoEngine::NewTransaction(int flags) {
  if (_replaying) return 0;
  // Numbers only grow and new transactions go to the back, so _open stays sorted by number; Undo
  // relies on this when it commits from front to back.
  int number = _next++;
  _open.push_back({number, flags, {}});
  Announce(BeginTransactionEvent(), number);
  return number;
}

HRESULT KVODiaNoEngine::CommitTransaction(int from, int to) {
  // The bounds may come in either order. With 3, 4 and 5 open, CommitTransaction(5, 4) swaps to
  // 4..5, makes one step numbered 4 with the records of 4 followed by those of 5, and leaves 3
  // open.
  if (from > to) std::swap(from, to);
  Transaction step{0, 0, {}};
  bool any = false;
  for (auto it = _open.begin(); it != _open.end();) {
    if (it->number < from || it->number > to) {
      ++it;
      continue;
    }
    any = true;
    if (!step.number) step.number = it->number;
    for (auto& r : it->records) step.records.push_back(r);
    it = _open.erase(it);
  }
  if (!any) return E_FAIL;
  int made = 0;
  // A range that logged nothing closes without making a step and keeps the redo list; only real
  // changes invalidate what was undone.
  if (!step.records.empty()) {
    made = step.number;
    _done.push_back(std::move(step));
    _undone.clear();
  }
  Announce(CommitEvent(), made);
  KeepOneOpen();
  return S_OK;
}

HRESULT KVODiaNoEngine::AbortTransaction(int number) {
  auto it = FindOpen(number);
  if (it == _open.end()) return E_FAIL;
  // Moved out before the erase, which would otherwise destroy the records still to be undone.
  Transaction dropped = std::move(*it);
  _open.erase(it);
  // Newest first, as a later record may build on the state an earlier one left.
  Replaying(_replaying, [&] {
    for (auto r = dropped.records.rbegin(); r != dropped.records.rend(); ++r) (*r)->Undo();
  });
  Announce(AbortEvent(), number);
  KeepOneOpen();
  return S_OK;
}

int KVODiaNoEngine::IsTransactionEmpty(int number) const {
  for (const Transaction& t : _open)
    if (t.number == number) return t.records.empty() ? 1 : 0;
  return 0;
}

int KVODiaNoEngine::GetCurrentTransaction() const {
  return _open.empty() ? 0 : _open.back().number;
}

HRESULT KVODiaNoEngine::Log(KVOUndoRecord* record) {
  if (!record) return E_INVALIDARG;
  if (_replaying || _open.empty()) return E_FAIL;
  _open.back().records.emplace_back(record);
  return S_OK;
}

void KVODiaNoEngine::TellDocuments(const Transaction& step, KVOCallbackEvent event, bool made) {
  // Each document once, in the order its first record was logged, held while it hears: a subscriber
  // may let its last other reference go.
  std::vector<KVOBaseUnknown*> documents;
  for (const auto& r : step.records)
    if (KVOBaseUnknown* d = r->GetDocument();
        d && std::find(documents.begin(), documents.end(), d) == documents.end())
      documents.push_back(d);
  for (KVOBaseUnknown* document : documents) {
    KVOBaseUnknown_var held(document);
    // Gathered over the whole step, so a document gets one event with the objects of all its
    // records.
    KVOListValKVOBaseUnknown_var objects;
    for (const auto& r : step.records) {
      if (r->GetDocument() != document) continue;
      if (made)
        r->ListMadeObjects(objects);
      else
        r->ListDeletedObjects(objects);
    }
    KVODocEvents::Dispatch(document, event, objects);
  }
}

HRESULT KVODiaNoEngine::Undo() {
  if (_replaying) return E_FAIL;
  // With 2 and 3 open and a record in either, both become step 2, which is then undone at once.
  // When all are empty they stay open and the last done step goes instead.
  const bool pending =
      std::any_of(_open.begin(), _open.end(), [](const Transaction& t) { return !t.records.empty(); });
  if (pending) CommitTransaction(_open.front().number, _open.back().number);
  if (_done.empty()) return E_FAIL;
  Transaction step = std::move(_done.back());
  _done.pop_back();
  // Before the undo the documents hear of the objects the step made, which are about to go;
  // afterwards of those it had deleted, which are back. Redo mirrors this.
  TellDocuments(step, KVODocEvents::BeforeModificationEvent(), true);
  Announce(BeginUndoEvent(), step.number);
  Replaying(_replaying, [&] {
    for (auto r = step.records.rbegin(); r != step.records.rend(); ++r) (*r)->Undo();
  });
  Announce(EndUndoEvent(), step.number);
  TellDocuments(step, KVODocEvents::AfterUndoRedoEvent(), false);
  _undone.push_back(std::move(step));
  KeepOneOpen();
  return S_OK;
}

HRESULT KVODiaNoEngine::Redo() {
  if (_replaying || _undone.empty()) return E_FAIL;
  Transaction step = std::move(_undone.back());
  _undone.pop_back();
  TellDocuments(step, KVODocEvents::BeforeModificationEvent(), false);
  Announce(BeginRedoEvent(), step.number);
  // Oldest first, the order in which the changes were logged.
  Replaying(_replaying, [&] {
    for (auto& r : step.records) r->Redo();
  });
  Announce(EndRedoEvent(), step.number);
  TellDocuments(step, KVODocEvents::AfterUndoRedoEvent(), true);
  // Pushed directly, as CommitTransaction would clear the steps still waiting to be redone.
  _done.push_back(std::move(step));
  return S_OK;
}

void KVODiaNoEngine::FollowDocument(KVOBaseUnknown* document) {
  if (!document) return;
  AddCallback(document, KVODocEvents::FeatureDeletionEvent(),
              KVO_CALLBACK_METHOD(KVODiaNoEngine::OnFeatureDeletion));
  AddCallback(document, KVODocEvents::ActivityChangeEvent(),
              KVO_CALLBACK_METHOD(KVODiaNoEngine::OnActivityChange));
}

namespace {
// The features of a model's notification, each with its record, unless a replay made it.
template <class Record>
void LogEach(KVODiaNoEngine& engine, bool replaying, KVONotification* notification) {
  // A null notification or one of another kind gives a null cast and is ignored. The replay test
  // spares building records that Log would refuse. The path counts from 1, and elements without a
  // feature are skipped.
  auto* changed = dynamic_cast<KVOSpecNotification*>(notification);
  if (replaying || !changed) return;
  for (int i = 1; i <= changed->GetPath().Size(); ++i)
    if (KVOSpecFeature* feature = KVOSpecFeature::From(changed->GetPath()[i].get()))
      engine.Log(KVOClassHandle<KVOUndoRecord>(new Record(feature)).get());
}
}  // namespace

void KVODiaNoEngine::OnActivityChange(KVOCallbackEvent, void*, KVONotification* notification,
                                      KVOSubscriberData, KVOCallback) {
  LogEach<KVOActivityChangeRecord>(*this, _replaying, notification);
}

void KVODiaNoEngine::OnFeatureDeletion(KVOCallbackEvent, void*, KVONotification* notification,
                                       KVOSubscriberData, KVOCallback) {
  LogEach<KVOFeatureDeletionRecord>(*this, _replaying, notification);
}

KVODiaNoEngine* KVODiaNoEngine::GetNoEngine() {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  return editor ? editor->GetNoEngine() : nullptr;
}
