/*
 * Checks that amounts add up per counter number, negative ones included; the counts are shared
 * state that outlives a test, so both tests begin with Reset.
 */
#include <gtest/gtest.h>

#include "KVOOmbMonitor.h"

TEST(KVOOmbMonitor, CountersAddUpSeparatelyUntilReset) {
  KVOOmbMonitor::Reset();
  KVOOmbMonitor::Add(3, 2);
  KVOOmbMonitor::Add(3, 5);
  KVOOmbMonitor::Add(4, -1);
  KVOOmbMonitor::Add(5);
  EXPECT_EQ(7, KVOOmbMonitor::Get(3));
  EXPECT_EQ(-1, KVOOmbMonitor::Get(4));
  EXPECT_EQ(1, KVOOmbMonitor::Get(5));
  // A counter that was never added to reads as 0.
  EXPECT_EQ(0, KVOOmbMonitor::Get(99));
  KVOOmbMonitor::Reset();
  EXPECT_EQ(0, KVOOmbMonitor::Get(3));
}

// Small counters and any other number count alike.
TEST(KVOOmbMonitor, EveryCounterNumberCounts) {
  KVOOmbMonitor::Reset();
  // Each gets 2 and then the default 1, hence 3.
  const int counters[] = {0, 63, 64, 1000, -2};
  for (int counter : counters) {
    KVOOmbMonitor::Add(counter, 2);
    KVOOmbMonitor::Add(counter);
  }
  for (int counter : counters) EXPECT_EQ(3, KVOOmbMonitor::Get(counter)) << counter;
  KVOOmbMonitor::Reset();
  for (int counter : counters) EXPECT_EQ(0, KVOOmbMonitor::Get(counter)) << counter;
}
