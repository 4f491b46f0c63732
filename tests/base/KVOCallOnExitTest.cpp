// Scope-exit actions: run once however the scope ends, unless dismissed.
#include <gtest/gtest.h>

#include <stdexcept>

#include "KVOCallOnExit.h"

TEST(KVOCallOnExit, RunsOnNormalExitAndOnException) {
  int calls = 0;
  {
    KVOCallOnExit restore([&] { ++calls; });
    EXPECT_EQ(0, calls);
  }
  EXPECT_EQ(1, calls);
  // Unwinding runs the action before the exception is caught, which makes the second call.
  EXPECT_THROW(
      {
        KVOCallOnExit restore([&] { ++calls; });
        throw std::runtime_error("edit failed");
      },
      std::runtime_error);
  EXPECT_EQ(2, calls);
}

TEST(KVOCallOnExit, DismissedActionDoesNotRun) {
  int calls = 0;
  {
    KVOCallOnExit restore([&] { ++calls; });
    // The destructor still runs at the closing brace, but calls stays at 0.
    restore.Dismiss();
  }
  EXPECT_EQ(0, calls);
}
