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
  EXPECT_EQ(0, KVOOmbMonitor::Get(99));
  KVOOmbMonitor::Reset();
  EXPECT_EQ(0, KVOOmbMonitor::Get(3));
}
