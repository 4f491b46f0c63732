#pragma once
// The call stack of the calling thread, as the process sees it: one frame a line, innermost first, each
// its address and, where the executable or a library names it, its function.
#include <iosfwd>

class KVOStackTrace {
 public:
  // At most this many frames are written.
  static constexpr int kMaxFrames = 64;
  // Writes the frames of the caller (and those that called it) to out; answers how many.
  static int Print(std::ostream& out);
};
