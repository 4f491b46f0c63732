/*
 * Keeps one process-wide list of execution records behind a mutex. A record is made and filled
 * outside the list, then handed over by insertion, which tests the active flag again: one
 * requested before a stop but inserted after it is dropped.
 */
#include "KVOIExecLogEnv.h"

#include <memory>
#include <mutex>

namespace {
struct Journal {
  std::mutex lock;
  bool active = false;
  std::vector<std::unique_ptr<KVOExecLogRecord>> records;
};

Journal& TheJournal() {
  // Never deleted, so it can still be used while static objects are being destroyed.
  static auto* journal = new Journal;
  return *journal;
}
}  // namespace

KVOExecLogRecord* KVOIExecLogEnv::QueryActiveLog2() {
  return IsActive() ? new KVOExecLogRecord : nullptr;
}

void KVOIExecLogEnv::InsertLogItem(KVOExecLogRecord* record) {
  // Declared before the guard, so a dropped record is destroyed after the mutex is released; the
  // mutex is not recursive.
  std::unique_ptr<KVOExecLogRecord> owned(record);
  if (!owned) return;
  Journal& j = TheJournal();
  std::lock_guard<std::mutex> guard(j.lock);
  if (j.active) j.records.push_back(std::move(owned));
}

void KVOIExecLogEnv::StartLog() {
  Journal& j = TheJournal();
  std::lock_guard<std::mutex> guard(j.lock);
  j.active = true;
}

void KVOIExecLogEnv::StopLog() {
  Journal& j = TheJournal();
  std::lock_guard<std::mutex> guard(j.lock);
  j.active = false;
}

bool KVOIExecLogEnv::IsActive() {
  Journal& j = TheJournal();
  std::lock_guard<std::mutex> guard(j.lock);
  return j.active;
}

std::vector<const KVOExecLogRecord*> KVOIExecLogEnv::Records() {
  Journal& j = TheJournal();
  std::lock_guard<std::mutex> guard(j.lock);
  std::vector<const KVOExecLogRecord*> out;
  out.reserve(j.records.size());
  for (auto& r : j.records) out.push_back(r.get());
  return out;
}

void KVOIExecLogEnv::ClearLog() {
  std::vector<std::unique_ptr<KVOExecLogRecord>> doomed;
  {
    Journal& j = TheJournal();
    std::lock_guard<std::mutex> guard(j.lock);
    doomed.swap(j.records);
  }
  // Destroyed unlocked: releasing an object may run code that journals.
}
