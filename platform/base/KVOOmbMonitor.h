#pragma once
// Process-wide event counters, read by tests and performance checks (how often an expensive path ran).
class KVOOmbMonitor {
 public:
  static void Add(int counter, int increment = 1);
  // 0 for a counter never added to.
  static long Get(int counter);
  static void Reset();
};
