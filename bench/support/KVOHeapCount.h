#pragma once
// Counts what the program holds on the heap through operator new, and the most it held since the peak
// was last restarted, so that a benchmark can say what an operation takes at its peak and what it
// leaves held. A program has it once it calls any of these.
#include <cstddef>

class KVOHeapCount {
 public:
  // Bytes held now, as the allocator gives them (its rounding included).
  static std::size_t Current();
  static std::size_t Peak();
  // The peak starts again from what is held now.
  static void RestartPeak();
};
