// Finding a rep inside a rep by naming context and identifier; the aliases along a path in a trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVOEnv.h"
#include "KVOHandle.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOPathElement.h"
#include "KVOTrace.h"
#include "KVOZukUtils.h"

namespace {
// Searches a tree of reps for a pair of naming context and identifier, and dumps the aliases of a
// path into a captured trace. The search tests share RepTree, which repeats the same pairs under
// different parents, so that the rep returned shows the order of the walk. The dump test sends the
// trace output into a string through a sink; the sink and the environment override are set before
// the dumps and undone at the end.
KVO3DBagRep* Bag(int context, unsigned id) {
  auto* bag = new KVO3DBagRep;
  bag->SetNamingContext(context);
  bag->SetVAVId(id);
  return bag;
}

// A rep whose children list may hold null entries; it holds none of its children.
class ListRep : public KVORep {
 public:
  // Hands out the member list itself, so a test can append a null entry straight to children.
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
  // The bags are emptied while the member handles still hold the reps, since members are destroyed
  // only after this body has run.
  ~RepTree() {
    for (KVO3DBagRep* bag : {root.get(), a.get(), b.get()}) bag->Empty();
    KVORep::ReleaseDetachedReps();
  }
};
}  // namespace

// The pair (1, 20) shows the order: a and a1 fail, a2 matches, and b, which has the same pair one
// level higher, is not the answer.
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

TEST(KVOZukUtils, TheAliasesOfAPathAreDumpedFromTheLeafToTheRootSkippingObjectsWithout) {
  std::string text;
  // The sink writes into a local string, so the former sink has to be back in place before the
  // test returns.
  KVOTrace::Sink previous = KVOTrace::SetSink([&text](const std::string& piece) { text += piece; });
  KVOSetEnvOverride("KVO_TRACE", "NavTestDump");
  KVOTrace trace("NavTestDump");
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", nullptr);
  KVOClassHandle<KVOObject> nameless(new KVOObject("NavTestNameless"));
  KVOClassHandle<KVOPathElement> path(new KVOPathElement(static_cast<KVOISpecObject*>(b.Part())));
  // The object in the middle has no alias: the expected /Pad.1/Part1 has no empty step between its
  // two names.
  path->AddChildElement(static_cast<KVOObject*>(nameless.get()));
  path->AddChildElement(static_cast<KVOISpecObject*>(pad));
  KVOUnicodeString label("Unicode");
  struct Case {
    const char* name;
    KVOPathElement* path;
    bool unicode;
    const char* text;
  };
  const Case cases[] = {
      {"a path", path.get(), false, "Path : /Pad.1/Part1\n"},
      {"a null path: no line end", nullptr, false, "Path : nul value."},
      {"a label given as text", path.get(), true, "Unicode : /Pad.1/Part1\n"},
  };
  // The first and third cases dump the same path, so a dump has to start again at the leaf even
  // though an earlier one left the cursor beyond the root.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    text.clear();
    if (c.unicode)
      KVOZukUtils::DumpPathAlias(trace, c.path, label);
    else
      KVOZukUtils::DumpPathAlias(trace, c.path, "Path");
    EXPECT_EQ(c.text, text);
  }
  EXPECT_EQ(nullptr, path->NextFatherElement()) << "the cursor is left beyond the root";
  KVORemoveEnvOverride("KVO_TRACE");
  text.clear();
  KVOZukUtils::DumpPathAlias(trace, path.get(), "Path");
  EXPECT_EQ("", text) << "nothing while the trace is off";
  KVOTrace::SetSink(previous);
}
