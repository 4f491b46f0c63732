// Pointer sets in insertion order, and the tag to position table.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "KVOBrpBucketTable.h"
#include "KVOSysSimpleHashTable.h"

namespace {
// Reads the table by index through Size and Get alone, so a comparison with its result checks both
// the members and their order.
std::vector<void*> Contents(const KVOSysSimpleHashTable& table) {
  std::vector<void*> v;
  for (int i = 0; i < table.Size(); ++i) v.push_back(table.Get(i));
  return v;
}
}  // namespace

TEST(KVOSysSimpleHashTable, InsertsOnceAndIteratesInInsertionOrder) {
  int a = 0, b = 0, c = 0;
  KVOSysSimpleHashTable table(4);
  EXPECT_EQ(1, table.Insert(&b));
  EXPECT_EQ(1, table.Insert(&a));
  EXPECT_EQ(0, table.Insert(&b));
  EXPECT_EQ(1, table.Insert(&c));
  // Null is refused with the same 0 as a duplicate and takes no position, so Contents below still
  // holds three items.
  EXPECT_EQ(0, table.Insert(nullptr));
  EXPECT_EQ((std::vector<void*>{&b, &a, &c}), Contents(table));
  EXPECT_EQ(&a, table.Locate(&a));
  EXPECT_EQ(nullptr, table.Locate(nullptr));
  // Three items fill positions 0 to 2, so 3 is the first index past the end; it answers null, as a
  // negative one does.
  EXPECT_EQ(nullptr, table.Get(3));
  EXPECT_EQ(nullptr, table.Get(-1));
}

TEST(KVOSysSimpleHashTable, RemovalKeepsOrderAndLookupsOfTheRest) {
  int items[5];
  KVOSysSimpleHashTable table;
  for (int& i : items) table.Insert(&i);
  EXPECT_EQ(1, table.Remove(&items[1]));
  EXPECT_EQ(0, table.Remove(&items[1]));
  EXPECT_EQ(1, table.Remove(&items[3]));
  EXPECT_EQ(nullptr, table.Locate(&items[1]));
  // The rest close up after the removals: items 0, 2 and 4 now sit at positions 0, 1 and 2, so the
  // next insertion lands at 3.
  EXPECT_EQ((std::vector<void*>{&items[0], &items[2], &items[4]}), Contents(table));
  // A removed item comes back at the end.
  EXPECT_EQ(1, table.Insert(&items[1]));
  EXPECT_EQ(&items[1], table.Get(3));
  table.RemoveAll();
  EXPECT_EQ(0, table.Size());
  EXPECT_EQ(nullptr, table.Locate(&items[0]));
}

// Far beyond the initial size and with removals in between, the table agrees with a reference list.
// Scattered addresses collide in the slots as real ones do, so probe runs form and removals must shift them.
TEST(KVOSysSimpleHashTable, AgreesWithReferenceUnderGrowthAndRemoval) {
  // The block only supplies addresses, and nothing is read through them. The fixed seed below
  // makes a failing run repeat exactly. The 3000 draws may hit one address twice, which does no
  // harm because presence is looked up by value.
  std::vector<char> storage(1 << 20);
  std::mt19937 random(7);
  std::vector<void*> candidates;
  for (int i = 0; i < 3000; ++i) candidates.push_back(&storage[random() % storage.size()]);
  // Starting from a size of 2 forces the table to grow many times on its way to holding many of
  // the candidates.
  KVOSysSimpleHashTable table(2);
  std::vector<void*> order;
  for (int step = 0; step < 30000; ++step) {
    void* p = candidates[random() % candidates.size()];
    bool present = std::find(order.begin(), order.end(), p) != order.end();
    // About one step in three removes, and the pointer is drawn without regard to its presence, so
    // both answers, 1 and 0, of Remove and Insert get checked.
    if (random() % 3 == 0) {
      ASSERT_EQ(present ? 1 : 0, table.Remove(p));
      if (present) order.erase(std::find(order.begin(), order.end(), p));
    } else {
      ASSERT_EQ(present ? 0 : 1, table.Insert(p));
      if (!present) order.push_back(p);
    }
    // Comparing everything costs time in proportion to the size, so it happens at steps 0, 4999,
    // 9998 and so on up to 29994, and once more after the loop.
    if (step % 4999 == 0) {
      ASSERT_EQ(order, Contents(table));
    }
  }
  ASSERT_EQ(order, Contents(table));
  // Contents does not use the lookup, so Locate is checked apart, for pointers that are in the
  // table and for those that are not.
  for (void* p : candidates) {
    bool present = std::find(order.begin(), order.end(), p) != order.end();
    ASSERT_EQ(present ? p : nullptr, table.Locate(p));
  }
}

TEST(KVOBrpBucketTable, MapsTagsToPositions) {
  KVOBrpBucketTable table;
  EXPECT_EQ(1, table.Insert(100, 1));
  EXPECT_EQ(1, table.Insert(-5, 2));
  // The 0 says that the tag was already known, not that nothing changed: the position is replaced,
  // and Find(100) answers 3 on the next line.
  EXPECT_EQ(0, table.Insert(100, 3));
  EXPECT_EQ(3, table.Find(100));
  EXPECT_EQ(2, table.Find(-5));
  // Find answers 0 for an unknown tag, so usable positions start at 1.
  EXPECT_EQ(0, table.Find(7));
  EXPECT_EQ(1, table.Remove(-5));
  EXPECT_EQ(0, table.Remove(-5));
  EXPECT_EQ(0, table.Find(-5));
  table.RemoveAll();
  EXPECT_EQ(0, table.Size());
  EXPECT_EQ(0, table.Find(100));
}

TEST(KVOBrpBucketTable, FollowsRemovalFromTheList) {
  KVOBrpBucketTable table;
  for (int position = 1; position <= 4; ++position) table.Insert(position * 10, position);
  // Taking position 2 out of the list drops tag 20 and moves the later ones down by one: 30 goes
  // from 3 to 2 and 40 from 4 to 3, while 10, which lies before it, stays at 1.
  table.PositionRemoved(2);
  EXPECT_EQ(1, table.Find(10));
  EXPECT_EQ(0, table.Find(20));
  EXPECT_EQ(2, table.Find(30));
  EXPECT_EQ(3, table.Find(40));
  EXPECT_EQ(3, table.Size());
}
