// The call stack of the caller, one frame a line, bounded however deep the caller is.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "KVOStackTrace.h"

namespace {
int Lines(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

// Each level a frame of its own: not inlined, and with work left after the call.
[[gnu::noinline]] int Deep(int depth, std::ostringstream& out) {
  if (depth == 0) return KVOStackTrace::Print(out);
  const int frames = Deep(depth - 1, out);
  volatile int after = frames;
  return after;
}
}  // namespace

TEST(KVOStackTrace, WritesOneLineAFrameUpToItsBound) {
  std::ostringstream shallow;
  const int frames = KVOStackTrace::Print(shallow);
  EXPECT_GT(frames, 0);
  EXPECT_LE(frames, KVOStackTrace::kMaxFrames);
  EXPECT_EQ(frames, Lines(shallow.str()));
  EXPECT_EQ(0u, shallow.str().find("  #0 ")) << shallow.str();
  std::ostringstream deep;
  EXPECT_EQ(KVOStackTrace::kMaxFrames, Deep(2 * KVOStackTrace::kMaxFrames, deep));
  EXPECT_EQ(KVOStackTrace::kMaxFrames, Lines(deep.str()));
}
