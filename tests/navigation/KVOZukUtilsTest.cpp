// Finding a rep inside a rep by naming context and identifier.
#include <gtest/gtest.h>

#include "KVO3DBagRep.h"
#include "KVOHandle.h"
#include "KVOZukUtils.h"

namespace {
KVO3DBagRep* Bag(int context, unsigned id) {
  auto* bag = new KVO3DBagRep;
  bag->SetNamingContext(context);
  bag->SetVAVId(id);
  return bag;
}

// A rep whose children list may hold null entries; it holds none of its children.
class ListRep : public KVORep {
 public:
  const KVOListPtrKVORep* GetChildren() const override { return &children; }
  KVOListPtrKVORep children;
};

// root (5, 5)
//   a (1, 10)
//     a1 (2, 7)
//     a2 (1, 20)
//   b (1, 20)
//     b1 (2, 7)
//   list (0, 0)
//     c (1, 30)
//     null
//     d (1, 40)     after the null entry: never reached
struct RepTree {
  KVOClassHandle<KVO3DBagRep> root{Bag(5, 5)}, a{Bag(1, 10)}, a1{Bag(2, 7)}, a2{Bag(1, 20)}, b{Bag(1, 20)},
      b1{Bag(2, 7)}, c{Bag(1, 30)}, d{Bag(1, 40)};
  KVOClassHandle<ListRep> list{new ListRep};
  RepTree() {
    root->AddChild(a.get());
    root->AddChild(b.get());
    root->AddChild(list.get());
    a->AddChild(a1.get());
    a->AddChild(a2.get());
    b->AddChild(b1.get());
    list->children.Append(c.get());
    list->children.Append(nullptr);
    list->children.Append(d.get());
  }
  ~RepTree() {
    for (KVO3DBagRep* bag : {root.get(), a.get(), b.get()}) bag->Empty();
    KVORep::ReleaseDetachedReps();
  }
};
}  // namespace

TEST(KVOZukUtils, RetrieveRepSearchesDepthFirstForTheFirstMatch) {
  RepTree t;
  struct Case {
    const char* name;
    int context, id;
    KVORep* expected;
  };
  const Case cases[] = {
      {"a child", 1, 10, t.a.get()},
      {"a match at depth 2", 2, 7, t.a1.get()},
      {"children before later siblings", 1, 20, t.a2.get()},
      {"the identifier alone does not match", 2, 10, nullptr},
      {"the root itself is never a match", 5, 5, nullptr},
      {"before a null entry", 1, 30, t.c.get()},
      {"after a null entry", 1, 40, nullptr},
      {"no match", 1, 99, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, KVOZukUtils::RetrieveRep(t.root.get(), c.context, c.id));
  }
}

TEST(KVOZukUtils, RetrieveRepFindsNothingInNoRepOrALeaf) {
  RepTree t;
  EXPECT_EQ(nullptr, KVOZukUtils::RetrieveRep(nullptr, 1, 10));
  EXPECT_EQ(nullptr, KVOZukUtils::RetrieveRep(t.a1.get(), 2, 7));
  EXPECT_EQ(nullptr, KVOZukUtils::RetrieveRep(t.b.get(), 1, 20)) << "the rep itself";
}
