#pragma once
// Runs a callable when the scope ends, however it ends:  KVOCallOnExit restore([&] { mode = saved; });
#include <utility>

template <class F>
class KVOCallOnExit {
 public:
  explicit KVOCallOnExit(F f) : _f(std::move(f)) {}
  ~KVOCallOnExit() {
    if (_armed) _f();
  }
  KVOCallOnExit(const KVOCallOnExit&) = delete;
  KVOCallOnExit& operator=(const KVOCallOnExit&) = delete;

  // The callable will not run.
  void Dismiss() { _armed = false; }

 private:
  F _f;
  bool _armed = true;
};
