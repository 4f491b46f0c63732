#include "KVOOmbMonitor.h"

#include <mutex>
#include <unordered_map>

namespace {
struct Counters {
  std::mutex lock;
  std::unordered_map<int, long> values;
};

Counters& TheCounters() {
  static auto* counters = new Counters;
  return *counters;
}
}  // namespace

void KVOOmbMonitor::Add(int counter, int increment) {
  Counters& c = TheCounters();
  std::lock_guard<std::mutex> guard(c.lock);
  c.values[counter] += increment;
}

long KVOOmbMonitor::Get(int counter) {
  Counters& c = TheCounters();
  std::lock_guard<std::mutex> guard(c.lock);
  auto it = c.values.find(counter);
  return it == c.values.end() ? 0 : it->second;
}

void KVOOmbMonitor::Reset() {
  Counters& c = TheCounters();
  std::lock_guard<std::mutex> guard(c.lock);
  c.values.clear();
}
