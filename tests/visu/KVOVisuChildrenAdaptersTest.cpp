// The adapter bases of the visualisation-children and edition interfaces: what a derived class does
// not give answers "not offered", and the caller's old lists never leak or dangle.
#include <gtest/gtest.h>

#include "KVOExtIVisuChildren.h"
#include "KVOExtIVisuForEdition.h"

namespace {
const KVOUnicodeString kView("MfDefault3DView");

// Plays the part of a list left over from an earlier call. It is allocated with new because the
// callee is expected to delete it through the pointer it is given.
KVOListValKVOBaseUnknown_var* Stale(KVOBaseUnknown* item) {
  auto* list = new KVOListValKVOBaseUnknown_var;
  list->Append(KVOBaseUnknown_var(item));
  return list;
}

// A body's children as a derived class gives them; the other operations stay the adapter's.
class UnderMyRep : public KVOExtIVisuChildren {
 public:
  HRESULT GetChildrenToVisualizeUnderMyRep(KVOListValKVOBaseUnknown_var** children,
                                           const KVOUnicodeString&) override {
    if (!children) return E_FAIL;
    // The old list has to go before the pointer is overwritten, as nothing else refers to it and
    // it would leak.
    DropList(children);
    *children = new KVOListValKVOBaseUnknown_var;
    (*children)->Append(KVOBaseUnknown_var(this));
    return S_OK;
  }
};
}  // namespace

TEST(KVOExtIVisuChildren, DefaultsFailAndDropTheCallersLists) {
  KVOClassHandle<UnderMyRep> object(new UnderMyRep);
  KVOIVisuChildren_var children(static_cast<KVOBaseUnknown*>(object.get()));
  ASSERT_TRUE(children);

  KVOListValKVOBaseUnknown_var* before = Stale(object.get());
  KVOListValKVOBaseUnknown_var* after = Stale(object.get());
  EXPECT_EQ(E_FAIL, children->GetChildrenToVisualizeBeforeAndAfterMyRep(&before, &after, kView));
  // Failure still clears the caller's pointers, so a caller that ignores the code cannot use or
  // delete a freed list.
  EXPECT_EQ(nullptr, before);
  EXPECT_EQ(nullptr, after);
  // Null addresses must be tolerated: there is no list to drop, and the answer stays E_FAIL.
  EXPECT_EQ(E_FAIL, children->GetChildrenToVisualizeBeforeAndAfterMyRep(nullptr, nullptr, kView));

  KVOListValKVOBaseUnknown_var* list = Stale(object.get());
  EXPECT_EQ(E_FAIL, children->GetAggregatedConstraintsAndParameters(&list, kView));
  EXPECT_EQ(nullptr, list);

  list = Stale(object.get());
  // The one operation that is overridden: the stale list is replaced by a new one of size 1, not
  // added to, which would give 2.
  ASSERT_EQ(S_OK, children->GetChildrenToVisualizeUnderMyRep(&list, kView));
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(1, list->Size());
  // A list handed out with S_OK belongs to the caller.
  delete list;
}

TEST(KVOExtIVisuForEdition, DefaultsAreNotOffered) {
  KVOClassHandle<KVOExtIVisuForEdition> object(new KVOExtIVisuForEdition);
  KVOIVisuForEdition_var edition(static_cast<KVOBaseUnknown*>(object.get()));
  ASSERT_TRUE(edition);
  KVOListValKVOBaseUnknown_var* list = Stale(object.get());
  // This adapter answers E_NOTIMPL where the children adapter answers E_FAIL, but it drops the
  // caller's list in the same way.
  EXPECT_EQ(E_NOTIMPL, edition->GetAggregatedConstraintsAndParameters(&list, kView));
  EXPECT_EQ(nullptr, list);
  list = Stale(object.get());
  EXPECT_EQ(E_NOTIMPL, edition->GetElementsForEdition(&list, kView));
  EXPECT_EQ(nullptr, list);
  EXPECT_EQ(E_NOTIMPL, edition->GetElementsForEdition(nullptr, kView));
}
