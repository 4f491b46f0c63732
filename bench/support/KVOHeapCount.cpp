/*
 * Replaces global operator new and delete with malloc and free that also keep two counters shared
 * by all threads. Allocation adds a block's usable size and raises the peak if passed; deletion
 * subtracts that size. The atomics are relaxed, so the two counters are not one consistent
 * snapshot.
 */
#include "KVOHeapCount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_current{0}, g_peak{0};

void* Allocate(std::size_t n) {
  // malloc(0) may return null, which would look like exhaustion here.
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  std::size_t now =
      g_current.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
  std::size_t peak = g_peak.load(std::memory_order_relaxed);
  // A failed exchange reloads peak: with now 150, if another thread stores 180 over 100, the loop
  // ends and 180 stays.
  while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
  return p;
}

void Free(void* p) {
  if (!p) return;
  // The size must be read before free, while the block is still valid.
  g_current.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}
}  // namespace

std::size_t KVOHeapCount::Current() {
  return g_current.load(std::memory_order_relaxed);
}

std::size_t KVOHeapCount::Peak() {
  return g_peak.load(std::memory_order_relaxed);
}

void KVOHeapCount::RestartPeak() {
  g_peak.store(g_current.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

void* operator new(std::size_t n) {
  return Allocate(n);
}
void* operator new[](std::size_t n) {
  return Allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept {
  Free(p);
}
void operator delete[](void* p) noexcept {
  Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Free(p);
}
