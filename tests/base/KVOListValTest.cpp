// Lists indexed from 1: values, handles compared by identity, raw pointers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "KVOListPtrKVOBaseUnknown.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOString.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVORawCollPV.h"

namespace {
// Walks positions 1 to Size() inclusive through operator[], so one comparison checks both contents
// and order; an empty list never enters the loop and gives an empty vector.
std::vector<int> Items(const KVOListVal<int>& list) {
  std::vector<int> v;
  for (int i = 1; i <= list.Size(); ++i) v.push_back(list[i]);
  return v;
}

KVOListVal<int> Of(std::initializer_list<int> values) {
  KVOListVal<int> list;
  for (int v : values) list.Append(v);
  return list;
}

// Compares instead of returning *a - *b, which would overflow for values far apart. The comparator
// gets pointers to the elements and answers negative, zero or positive.
int CompareInts(int* a, int* b) {
  return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

// CompareKeys looks at key alone, so {2, 1} and {2, 3} are equal to the sort while tag still tells
// them apart afterwards.
struct Keyed {
  int key;
  int tag;
  bool operator==(const Keyed& o) const { return key == o.key && tag == o.tag; }
};
int CompareKeys(Keyed* a, Keyed* b) {
  return a->key < b->key ? -1 : (a->key > b->key ? 1 : 0);
}

// Lives inside its object: its KVOBaseUnknown pointer differs from the object's, yet stands for it.
class TestListExtension : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
};
KVO_IMPLEMENT_EXTENSION(TestListExtension, DataExtension, KVOBaseUnknown)
}  // namespace

TEST(KVOListVal, IndexesFromOneAndAssignsInPlace) {
  KVOListVal<int> list = Of({10, 20, 30});
  EXPECT_EQ(3, list.Size());
  EXPECT_EQ(10, list[1]);
  EXPECT_EQ(30, list[3]);
  list[2] = 25;
  EXPECT_EQ((std::vector<int>{10, 25, 30}), Items(list));
  // For a list of three, 0 and 4 lie just outside the valid positions 1 to 3. Both reading and
  // removing there throw, and the refused removal leaves the size at 3.
  EXPECT_THROW(list[0], std::out_of_range);
  EXPECT_THROW(list[4], std::out_of_range);
  EXPECT_THROW(list.RemovePosition(4), std::out_of_range);
  EXPECT_EQ(3, list.Size());
}

TEST(KVOListVal, LocateFindsFirstAtOrAfterStart) {
  KVOListVal<int> list = Of({7, 8, 7, 9, 7});
  struct Case {
    int value, from, expected;
  };
  // Columns are value, start and expected position. The 7s stand at 1, 3 and 5, so a search from 2
  // passes the 8 and stops at 3, and one from 6 starts beyond the end. A start below 1 counts as
  // 1, and 0 can mean "not found" because positions begin at 1.
  const Case cases[] = {
      {7, 1, 1}, {7, 2, 3}, {7, 4, 5}, {7, 6, 0}, {9, 1, 4}, {9, 5, 0}, {42, 1, 0}, {7, 0, 1}, {7, -3, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, list.Locate(c.value, c.from)) << c.value << " from " << c.from;
  EXPECT_EQ(0, KVOListVal<int>().Locate(7));
}

TEST(KVOListVal, RemoveValueTakesOnlyTheFirstOccurrence) {
  KVOListVal<int> list = Of({1, 2, 1, 3, 1});
  EXPECT_EQ(1, list.RemoveValue(1));
  EXPECT_EQ((std::vector<int>{2, 1, 3, 1}), Items(list));
  EXPECT_EQ(0, list.RemoveValue(42));
  EXPECT_EQ(4, list.Size());
  list.RemovePosition(1);
  EXPECT_EQ((std::vector<int>{1, 3, 1}), Items(list));
  list.RemoveAll();
  EXPECT_EQ(0, list.Size());
  EXPECT_EQ(0, list.RemoveValue(1));
}

TEST(KVOListVal, RemoveDuplicatesKeepsFirstOccurrencesInOrder) {
  struct Case {
    std::vector<int> in, out;
  };
  const Case cases[] = {
      {{}, {}}, {{5}, {5}}, {{3, 1, 3, 2, 1, 3}, {3, 1, 2}}, {{4, 4, 4}, {4}}, {{1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    KVOListVal<int> list;
    for (int v : c.in) list.Append(v);
    // The answer is the number of entries dropped: {3, 1, 3, 2, 1, 3} keeps three of six, so 3.
    EXPECT_EQ(static_cast<int>(c.in.size() - c.out.size()), list.RemoveDuplicates());
    EXPECT_EQ(c.out, Items(list));
  }
}

TEST(KVOListVal, RemoveDuplicatesOfHandlesKeepsTheFirstHandleOfEachObjectInOrder) {
  KVOBaseUnknown_var a(new KVOBaseUnknown), b(new KVOBaseUnknown);
  // The same object as a, reached through one of its extensions.
  KVOBaseUnknown_var aExtension(a->GetExtension(TestListExtension::MetaObject(), true));
  ASSERT_TRUE(aExtension);
  // If both pointers were the same, comparing plain addresses would be enough to pass the test.
  ASSERT_NE(a.get(), aExtension.get());
  KVOListValKVOBaseUnknown_var list;
  for (const KVOBaseUnknown_var& h :
       {aExtension, KVOBaseUnknown_var(), b, a, KVOBaseUnknown_var(), b, aExtension})
    list.Append(h);
  // Seven entries stand for three things: the object of a, null and b. Null handles count as equal
  // to each other, so four entries go. The extension handle came before a, so it is the one that
  // stays at position 1.
  EXPECT_EQ(4, list.RemoveDuplicates());
  ASSERT_EQ(3, list.Size());
  EXPECT_EQ(aExtension.get(), list[1].get());
  EXPECT_TRUE(list[2].IsNull());
  EXPECT_EQ(b.get(), list[3].get());
}

// The size of a part with tens of thousands of bodies: every object once, each after its first
// appearance seen again further on.
TEST(KVOListVal, RemoveDuplicatesOfALargeListKeepsEachFirstOccurrence) {
  const int n = 80000;
  std::vector<KVOBaseUnknown_var> objects;
  objects.reserve(n);
  KVOListValKVOBaseUnknown_var list;
  for (int i = 0; i < n; ++i) {
    // The object is stored before objects[i / 2] is read, so the index is valid even at i = 0.
    // Each pass adds one new object and one repeat: i = 5 appends object 5 and then object 2. Of
    // the 160000 entries, n are therefore repeats.
    objects.emplace_back(new KVOBaseUnknown);
    list.Append(objects.back());
    list.Append(objects[i / 2]);
  }
  EXPECT_EQ(n, list.RemoveDuplicates());
  ASSERT_EQ(n, list.Size());
  // FAIL() leaves the test at the first wrong position, so a broken order gives one message and
  // not thousands.
  for (int i = 0; i < n; ++i)
    if (list[i + 1].get() != objects[i].get()) FAIL() << "position " << i + 1 << " holds another object";
}

TEST(KVOListVal, InsertAtPutsPositionOneInFront) {
  KVOListVal<int> list = Of({2, 3});
  // The list grows from {2, 3} to {1, 2, 3}, then {1, 2, 3, 4}; inserting 9 at 3 pushes the 3 and
  // the 4 back.
  list.InsertAt(1, 1);
  list.InsertAt(4, 4);  // Size() + 1 appends
  list.InsertAt(3, 9);
  EXPECT_EQ((std::vector<int>{1, 2, 9, 3, 4}), Items(list));
  // With five entries, positions 1 to 6 are accepted, 6 being the append; 0 and 7 fall just
  // outside.
  EXPECT_THROW(list.InsertAt(0, 0), std::out_of_range);
  EXPECT_THROW(list.InsertAt(7, 0), std::out_of_range);
  KVOListVal<int> empty;
  empty.InsertAt(1, 5);
  EXPECT_EQ((std::vector<int>{5}), Items(empty));
}

TEST(KVOListVal, QuickSortOrdersByComparatorAndKeepsEqualsInOrder) {
  KVOListVal<int> list = Of({5, -1, 3, 3, 0, 12, -7});
  list.QuickSort(CompareInts);
  EXPECT_EQ((std::vector<int>{-7, -1, 0, 3, 3, 5, 12}), Items(list));

  KVOListVal<Keyed> keyed;
  for (Keyed k : {Keyed{2, 1}, Keyed{1, 2}, Keyed{2, 3}, Keyed{1, 4}}) keyed.Append(k);
  keyed.QuickSort(CompareKeys);
  // Key 1 belongs to tags 2 and 4, key 2 to tags 1 and 3; within a key the tags keep the order
  // they were appended in.
  const int tags[] = {2, 4, 1, 3};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(tags[i - 1], keyed[i].tag);
}

TEST(KVOListVal, SwapAppendListAndCopiesAreIndependent) {
  KVOListVal<int> list = Of({1, 2, 3});
  list.Swap(1, 3);
  EXPECT_EQ((std::vector<int>{3, 2, 1}), Items(list));
  EXPECT_THROW(list.Swap(1, 4), std::out_of_range);

  KVOListVal<int> copy = list;
  copy[1] = 99;
  EXPECT_EQ(3, list[1]);
  copy = list;
  EXPECT_EQ(3, copy[1]);

  list.Append(Of({4, 5}));
  EXPECT_EQ((std::vector<int>{3, 2, 1, 4, 5}), Items(list));
  // The source grows while it is being appended. The copying has to stop after the five original
  // entries, which puts the last 5 at position 10.
  list.Append(list);
  EXPECT_EQ(10, list.Size());
  EXPECT_EQ(5, list[10]);
}

TEST(KVOListVal, StringListsCompareByText) {
  KVOListValKVOString names;
  names.Append("Pad");
  names.Append("Pocket");
  names.Append(KVOString("Pad"));
  EXPECT_EQ(2, names.Locate("Pocket"));
  EXPECT_EQ(3, names.Locate("Pad", 2));
  EXPECT_EQ(1, names.RemoveDuplicates());

  KVOListValKVOUnicodeString texts;
  texts.Append("Épaisseur");
  texts.Append("Depth");
  // "Épaisseur" was appended first, so finding "Depth" at position 1 shows that the sort moved it.
  texts.QuickSort([](KVOUnicodeString* a, KVOUnicodeString* b) { return a->Compare(*b); });
  EXPECT_EQ(KVOUnicodeString("Depth"), texts[1]);
}

TEST(KVOListVal, HandlesCompareByTheObjectTheyStandFor) {
  KVOBaseUnknown* object = new KVOBaseUnknown;
  KVOBaseUnknown_var keep(object);
  KVOBaseUnknown* extension = object->GetExtension(TestListExtension::MetaObject(), true);
  ASSERT_NE(nullptr, extension);
  ASSERT_NE(object, extension);
  KVOBaseUnknown_var other(new KVOBaseUnknown);

  KVOListValKVOBaseUnknown_var list;
  list.Append(other);
  list.Append(KVOBaseUnknown_var(extension));
  EXPECT_EQ(2, list.Locate(keep));
  list.Append(keep);
  EXPECT_EQ(1, list.RemoveDuplicates());
  // The match stands at position 2, so the 1 returned is a count of removed entries and not a
  // position.
  EXPECT_EQ(1, list.RemoveValue(keep));
  EXPECT_EQ(1, list.Size());
  EXPECT_EQ(0, list.Locate(keep));
  EXPECT_EQ(1, list.Locate(other));
  EXPECT_EQ(0, list.Locate(NULL_var));
  // The list's references are its own: the object lives while listed.
  ULONG before = other->GetRefCount();
  list.RemoveAll();
  EXPECT_EQ(before - 1, other->GetRefCount());
}

TEST(KVOListPtr, HoldsPointersWithoutOwningThem) {
  KVOBaseUnknown_var a(new KVOBaseUnknown), b(new KVOBaseUnknown);
  KVOListPtrKVOBaseUnknown list;
  list.Append(a.get());
  list.Append(b.get());
  list.Append(a.get());
  // Two entries point at a, yet its count is still the 1 held by the handle.
  EXPECT_EQ(1u, a->GetRefCount());
  EXPECT_EQ(3, list.Locate(a.get(), 2));
  list.InsertAt(1, b.get());
  // The list is b, a, b, a here; taking out the first b leaves a, b, a, and removing position 1
  // then leaves b, a.
  EXPECT_EQ(1, list.RemoveValue(b.get()));
  EXPECT_EQ(a.get(), list[1]);
  list.RemovePosition(1);
  EXPECT_EQ(b.get(), list[1]);
  list.RemoveAll();
  EXPECT_EQ(0, list.Size());
}

TEST(KVORawCollPV, EntriesCanBeNulledInPlace) {
  int x = 1, y = 2;
  KVORawCollPV coll;
  coll.Append(&x);
  coll.Append(&y);
  // Assigning through operator[] keeps the slot: the null still counts in Size() and can be
  // located.
  coll[1] = nullptr;
  EXPECT_EQ(2, coll.Size());
  EXPECT_EQ(nullptr, coll[1]);
  EXPECT_EQ(1, coll.Locate(nullptr));
  EXPECT_EQ(2, coll.Locate(&y));
  coll.RemovePosition(1);
  EXPECT_EQ(&y, coll[1]);
  // Destroyed through the base, as the platform does with collections it is handed.
  KVOListVal<void*>* owned = new KVORawCollPV(coll);
  EXPECT_EQ(1, owned->Size());
  // Deleting through the base pointer is defined only with a virtual base destructor. The
  // remaining entry points at a local variable, so the list must not free what it holds.
  delete owned;
}
