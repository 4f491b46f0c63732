// The pending list's indexes against a plain model of the list, at sizes that make them grow and after
// they are emptied from large to small.
#include <gtest/gtest.h>

#include <vector>

#include "KVOMechPartPendingList.h"
#include "KVOModify.h"
#include "KVOObject.h"

namespace {
const char kRule = 0;

struct Item {
  KVOBaseUnknown* object;
  int mode;
};

class PendingListModel {
 public:
  explicit PendingListModel(int objects) {
    for (int i = 0; i < objects; ++i) _objects.emplace_back(new KVOObject("TestPendingObject"));
  }
  KVOBaseUnknown* Object(int i) const { return _objects[i]; }
  static KVOMechPartPendingList::Key KeyOf(KVOBaseUnknown* object, int mode) {
    KVOMechPartPendingList::Key key;
    key.rule = &kRule;
    key.object = object;
    key.mode = mode;
    return key;
  }
  void Append(int object, int mode) {
    auto* n = new KVOModify(Object(object), IID_KVOBaseUnknown, mode);
    n->AddRef();
    const auto key = KeyOf(Object(object), mode);
    list.Append(n, Object(object), &key);
    expected.push_back({Object(object), mode});
  }
  void RemoveEqual(int object, int mode) {
    list.RemoveEqual(KeyOf(Object(object), mode));
    std::erase_if(expected, [&](const Item& i) { return i.object == Object(object) && i.mode == mode; });
  }
  void RemoveObject(int object) {
    list.RemoveObject(Object(object));
    std::erase_if(expected, [&](const Item& i) { return i.object == Object(object); });
  }
  void ExpectSame() const {
    std::vector<std::pair<KVOBaseUnknown*, int>> got, want;
    for (int p = 1; p <= list.Size(); ++p)
      if (auto* n = static_cast<KVOModify*>(list.GetNotification(p))) {
        EXPECT_EQ(n->GetObject(), list.GetObject(p));
        got.emplace_back(list.GetObject(p), n->GetMode());
      }
    for (const Item& i : expected) want.emplace_back(i.object, i.mode);
    ASSERT_EQ(want, got);
    EXPECT_EQ(static_cast<int>(expected.size()), list.Count());
  }

  // Destroyed after the list, which holds them.
  std::vector<KVOBaseUnknown_var> _objects;
  KVOMechPartPendingList list;
  std::vector<Item> expected;
};
}  // namespace

TEST(KVOMechPartPendingList, EntriesAreFoundByKeyAndByObjectOnceTheIndexesHaveGrown) {
  PendingListModel m(700);
  for (int round = 0; round < 2; ++round)
    for (int o = 0; o < 700; ++o)
      for (int mode = 0; mode < 3; ++mode) m.Append(o, mode);
  m.ExpectSame();
  for (int o = 0; o < 700; o += 3) m.RemoveEqual(o, 1);
  m.ExpectSame();
  for (int o = 1; o < 700; o += 2) m.RemoveObject(o);
  m.ExpectSame();
  // Taken-out keys met again are indexed again.
  for (int o = 0; o < 700; o += 3) m.Append(o, 1);
  m.RemoveEqual(699, 1);
  m.ExpectSame();
}

TEST(KVOMechPartPendingList, AnEmptiedListForgetsEveryKeyFromLargeToSmall) {
  PendingListModel m(2001);
  // Per cycle: how many objects get entries; each cycle empties the list again.
  for (int objects : {2000, 10, 3, 500, 1}) {
    SCOPED_TRACE(objects);
    for (int o = 0; o < objects; ++o) m.Append(o, o % 2);
    m.ExpectSame();
    // Keys of the cycle before that are not met again find nothing.
    m.RemoveEqual(objects, objects % 2);
    m.RemoveObject(objects);
    m.ExpectSame();
    for (int o = 0; o < objects; o += 2) m.RemoveObject(o);
    for (int o = 1; o < objects; o += 2) m.RemoveEqual(o, 1);
    m.ExpectSame();
    EXPECT_EQ(0, m.list.Count());
  }
}
