/*
 * Keeps process-wide counters by number. Numbers 0 to 63 are atomics in an array; others, negative
 * ones included, go to a map behind a mutex.
 */
#include "KVOOmbMonitor.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace {
// The counters in use are small numbers, added to on hot paths: those need no lock.
constexpr int kDirect = 64;

struct Counters {
  std::atomic<long> direct[kDirect] = {};
  std::mutex lock;
  std::unordered_map<int, long> others;
};

Counters& TheCounters() {
  static auto* counters = new Counters;
  return *counters;
}
}  // namespace

void KVOOmbMonitor::Add(int counter, int increment) {
  Counters& c = TheCounters();
  if (counter >= 0 && counter < kDirect) {
    // Relaxed order loses no increment but orders no other memory between threads.
    c.direct[counter].fetch_add(increment, std::memory_order_relaxed);
    return;
  }
  std::lock_guard<std::mutex> guard(c.lock);
  c.others[counter] += increment;
}

long KVOOmbMonitor::Get(int counter) {
  Counters& c = TheCounters();
  if (counter >= 0 && counter < kDirect) return c.direct[counter].load(std::memory_order_relaxed);
  std::lock_guard<std::mutex> guard(c.lock);
  // Looks up without inserting, so reading an unused counter gives 0 and adds no entry.
  auto it = c.others.find(counter);
  return it == c.others.end() ? 0 : it->second;
}

void KVOOmbMonitor::Reset() {
  Counters& c = TheCounters();
  // Counters are cleared one by one, so an Add running meanwhile may survive the reset.
  for (std::atomic<long>& value : c.direct) value.store(0, std::memory_order_relaxed);
  std::lock_guard<std::mutex> guard(c.lock);
  c.others.clear();
}
