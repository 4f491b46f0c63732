// Cursor rules, edits and lookups of object paths.
#include <gtest/gtest.h>

#include <string>

#include "KVOInterface.h"
#include "KVOObject.h"
#include "KVOPathElement.h"

namespace {
#define KVOITestPathMark_METHODS(M) M(int, Mark, (), (), const)
KVO_DECLARE_INTERFACE(, KVOITestPathMark, KVOBaseUnknown)
KVO_DEFINE_IID(KVOITestPathMark, "{3C52E0A1-7D44-4B8E-9A51-0F6E2B7C1A01}")

// Marked objects answer the interface themselves; "PathTool" objects answer it through a tie.
class MarkedNode : public KVOObject, public KVOITestPathMark {
  // This class answers the interface itself, so no tie is involved when a search reaches one of
  // its objects.
  KVO_OWN_INTERFACES(MarkedNode, KVOObject, KVOITestPathMark)
 public:
  MarkedNode(const char* name, int mark) : KVOObject(name), _mark(mark) {}
  int Mark() const override { return _mark; }

 private:
  int _mark;
};

// It neither derives from KVOITestPathMark nor has a virtual Mark; the tie below connects the two
// for objects of type PathTool.
class PathToolMark : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  int Mark() const { return 7; }
};
KVO_IMPLEMENT_EXTENSION(PathToolMark, CodeExtension, KVOBaseUnknown, "PathTool")
KVO_TIE(KVOITestPathMark, PathToolMark)

// Objects named by letters, so a walk reads as a string.
struct Fixture {
  // The handles keep the four objects alive for the life of the fixture, whatever a path does with
  // them.
  KVOClassHandle<KVOObject> a{new KVOObject("A")}, b{new KVOObject("B")}, c{new KVOObject("C")},
      d{new KVOObject("D")};
  KVOBaseUnknown* Get(char name) const {
    switch (name) {
      case 'A':
        return a.get();
      case 'B':
        return b.get();
      case 'C':
        return c.get();
      case 'D':
        return d.get();
    }
    return nullptr;
  }
};

// A null pointer, as given by a step past either end, reads as a dash, which makes the end of a
// walk visible in the expected string.
std::string Name(KVOBaseUnknown* p) {
  auto* o = dynamic_cast<KVOObject*>(p);
  return o ? o->GetName() : "-";
}

// The whole chain from top to leaf, read without moving the cursor.
std::string Chain(const KVOPathElement& path) {
  // Positions count from 1 at the top to GetSize at the leaf.
  std::string s;
  for (int i = 1; i <= path.GetSize(); ++i) s += Name(path.GetElement(i));
  return s;
}

// Runs a script of cursor operations on a path A-B-C (top to leaf) and records each answer:
// 'L' InitToLeafElement, 'T' InitToTopElement, 'f' NextFatherElement, 'c' NextChildElement,
// 'A'..'D' FindElement (records 1 or 0), 'x' removes C, 'y' removes B, '+' adds D below the leaf,
// '^' adds D above the top, 'r' reverses.
std::string Walk(const char* script) {
  // The fixture is declared before the path, so the path is destroyed first, while its objects
  // still exist.
  Fixture f;
  KVOPathElement path;
  path.AddChildElement(f.a.get());
  path.AddChildElement(f.b.get());
  path.AddChildElement(f.c.get());
  std::string out;
  // Only steps and finds add to the result; inits and edits stay silent. In Byc, B adds 1, y
  // removes B without a word, and c adds C, which gives 1C.
  for (const char* op = script; *op; ++op) {
    switch (*op) {
      case 'L':
        path.InitToLeafElement();
        break;
      case 'T':
        path.InitToTopElement();
        break;
      case 'f':
        out += Name(path.NextFatherElement());
        break;
      case 'c':
        out += Name(path.NextChildElement());
        break;
      case 'x':
        path.RemoveElement(f.c.get());
        break;
      case 'y':
        path.RemoveElement(f.b.get());
        break;
      case '+':
        path.AddChildElement(f.d.get());
        break;
      case '^':
        path.AddFatherElement(f.d.get());
        break;
      case 'r':
        path.Reverse();
        break;
      default:
        out += std::to_string(path.FindElement(f.Get(*op)));
    }
  }
  return out;
}
}  // namespace

TEST(KVOPathElement, CursorRules) {
  struct Case {
    const char* script;
    const char* expected;
    const char* rule;
  };
  // The cursor is either on an element or in a gap beside one. In Lfffc it starts in the gap below
  // C, three father steps give C, B and A, and the child step from A gives B, hence CBAB. In Lfx+c
  // it stands on C when C is removed, which leaves it in the gap below B; D is then appended under
  // that gap, so the child step gives D.
  const Case cases[] = {
      {"Lffff", "CBA-", "from the leaf, the first father step gives the leaf, then climbs to past the top"},
      {"Tcccc", "ABC-", "from the top, the first child step gives the top, then descends past the leaf"},
      {"Bc", "1C", "found: the child step gives the element just below"},
      {"Bf", "1A", "found: the father step gives the element just above"},
      {"Cc", "1-", "found leaf: nothing below"},
      {"Af", "1-", "found top: nothing above"},
      {"Df", "0-", "not found: answers 0 and the cursor is not moved (still above the top)"},
      {"Lfffc", "CBAB", "after climbing to the top the child step goes back down"},
      {"Lffffc", "CBA-A", "past the top, the child step gives the top again"},
      {"Tccccf", "ABC-C", "past the leaf, the father step gives the leaf again"},
      {"Lfxf", "CB", "removing the current leaf keeps the walk going to its father"},
      {"Lffxf", "CBA", "removing an element below the cursor does not move it"},
      {"Byc", "1C", "removing the current element: the child step gives its former child"},
      {"Byf", "1A", "removing the current element: the father step gives its father"},
      {"L+f", "D", "an element added below the leaf after the init is the first father step"},
      {"T^c", "D", "an element added above the top after the init is the first child step"},
      {"B+c", "1C", "adding below the leaf keeps the cursor on its element"},
      {"B^f", "1A", "adding above the top keeps the cursor on its element"},
      {"Brc", "1A", "reversal keeps the cursor on its element, now with A below"},
      {"Lrc", "C", "reversal mirrors a gap: below the old leaf is above the new top"},
      {"Lfx+c", "CD", "the gap left by removing the leaf stays above what is appended later"},
  };
  // Walk builds a new path for each script, so no case depends on the one before it.
  for (const Case& c : cases) EXPECT_EQ(c.expected, Walk(c.script)) << c.script << ": " << c.rule;
}

TEST(KVOPathElement, EmptyPathAndSingleObjectPath) {
  Fixture f;
  KVOPathElement empty;
  // Both inits must work with nothing to stand beside, and the steps then answer null from either
  // end.
  empty.InitToLeafElement();
  EXPECT_EQ(nullptr, empty.NextFatherElement());
  empty.InitToTopElement();
  EXPECT_EQ(nullptr, empty.NextChildElement());
  EXPECT_EQ(nullptr, empty.GetLeafElement());
  EXPECT_EQ(E_FAIL, empty.RemoveLeafElement());

  // Built on one object, the path stands above it: the first child step gives it.
  KVOPathElement one(f.a.get());
  EXPECT_EQ(1, one.GetSize());
  EXPECT_EQ(f.a.get(), one.NextChildElement());
  // The step before put the cursor on the only element, so there is nothing below it.
  EXPECT_EQ(nullptr, one.NextChildElement());
}

TEST(KVOPathElement, EditsWithReferenceElements) {
  struct Case {
    const char* label;
    // A plain function pointer is enough because the lambdas capture nothing; the path and the
    // objects come in as arguments.
    HRESULT (*edit)(KVOPathElement&, Fixture&);
    HRESULT code;
    const char* chain;
  };
  // Refused edits must leave the chain as it was, so their expected chain is ABC. With a reference
  // element the new one goes directly beside it: D as child of A gives ADBC, and D as father of C
  // gives ABDC.
  const Case cases[] = {
      {"child below a given element",
       [](KVOPathElement& p, Fixture& f) { return p.AddChildElement(f.d.get(), f.a.get()); }, S_OK, "ADBC"},
      {"father above a given element",
       [](KVOPathElement& p, Fixture& f) { return p.AddFatherElement(f.d.get(), f.c.get()); }, S_OK, "ABDC"},
      {"father above the top", [](KVOPathElement& p, Fixture& f) { return p.AddFatherElement(f.d.get()); },
       S_OK, "DABC"},
      {"reference not on the path",
       [](KVOPathElement& p, Fixture& f) { return p.AddChildElement(f.d.get(), f.d.get()); }, E_FAIL, "ABC"},
      {"null object", [](KVOPathElement& p, Fixture&) { return p.AddChildElement(nullptr); }, E_INVALIDARG,
       "ABC"},
      {"remove a middle element", [](KVOPathElement& p, Fixture& f) { return p.RemoveElement(f.b.get()); },
       S_OK, "AC"},
      {"remove what is not there", [](KVOPathElement& p, Fixture& f) { return p.RemoveElement(f.d.get()); },
       E_FAIL, "ABC"},
      {"remove the leaf", [](KVOPathElement& p, Fixture&) { return p.RemoveLeafElement(); }, S_OK, "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Fixture f;
    KVOPathElement path;
    for (KVOBaseUnknown* e : {f.a.get(), f.b.get(), f.c.get()}) path.AddChildElement(e);
    EXPECT_EQ(c.code, c.edit(path, f));
    EXPECT_EQ(c.chain, Chain(path));
  }
}

TEST(KVOPathElement, CopiesAreDeepAndHoldTheirElements) {
  // Declared outside the block so that the clone outlives the fixture and the other two paths.
  KVOPathElement* clone = nullptr;
  ULONG before = 0;
  {
    Fixture f;
    // Taken while only the fixture holds B, this is the base for the counts below.
    before = f.b->GetRefCount();
    KVOPathElement path;
    path.AddChildElement(f.a.get());
    path.AddChildElement(f.b.get());
    // Puts the cursor on A, away from where a new path has it, so that a clone that lost the
    // cursor would be noticed.
    path.FindElement(f.a.get());
    clone = path.Clone();
    EXPECT_EQ(1u, clone->GetRefCount());
    KVOPathElement copy(path);
    copy.AddChildElement(f.c.get());
    // Removing B here must touch neither the clone nor the copy, which would lose it too if the
    // chain were shared.
    path.RemoveElement(f.b.get());
    EXPECT_EQ("A", Chain(path));
    EXPECT_EQ("ABC", Chain(copy));
    EXPECT_EQ("AB", Chain(*clone));
    // The cursor is copied with the chain.
    EXPECT_EQ(f.b.get(), clone->NextChildElement());
    // The original gave its reference back when it removed B, so from a base of 1 the count reads
    // 3.
    EXPECT_EQ(before + 2, f.b->GetRefCount());  // the clone and the copy
    // Assignment drops the old chain ABC and releases its elements before the count of B is read
    // again, leaving the clone as the one extra holder.
    copy = path;
    EXPECT_EQ("A", Chain(copy));
    EXPECT_EQ(before + 1, f.b->GetRefCount());
  }
  // The clone keeps its elements alive after every other holder has gone.
  EXPECT_EQ("AB", Chain(*clone));
  clone->Release();
}

TEST(KVOPathElement, SearchesGiveTheDeepestMatch) {
  // From top to leaf the chain is a mark of 1, a tool that answers through its tie, a mark of 2
  // and a plain object that does not answer.
  KVOClassHandle<MarkedNode> top(new MarkedNode("MarkTop", 1));
  KVOClassHandle<KVOObject> tool(new KVOObject("PathTool"));
  KVOClassHandle<MarkedNode> low(new MarkedNode("MarkLow", 2));
  KVOClassHandle<KVOObject> leaf(new KVOObject("Plain"));
  KVOPathElement path;
  // The casts give the list one element type; the handles hold pointers of different classes, from
  // which none could be deduced.
  for (KVOBaseUnknown* e :
       {static_cast<KVOBaseUnknown*>(top.get()), static_cast<KVOBaseUnknown*>(tool.get()),
        static_cast<KVOBaseUnknown*>(low.get()), static_cast<KVOBaseUnknown*>(leaf.get())})
    path.AddChildElement(e);

  void* out = nullptr;
  ASSERT_EQ(S_OK, path.Search(IID_KVOITestPathMark, &out));
  auto* mark = static_cast<KVOITestPathMark*>(out);
  // The leaf does not answer, so the search settles on the object just above it. A result of 1
  // would mean that it went from the top down.
  EXPECT_EQ(2, mark->Mark());
  mark->Release();
  constexpr IID kUnanswered = IID::FromText("{3C52E0A1-7D44-4B8E-9A51-0F6E2B7C1AFF}");
  // The pointer still holds the released mark at this point, so the null that follows proves that
  // a failed lookup clears it.
  EXPECT_EQ(E_FAIL, path.FindElement(kUnanswered, &out));
  EXPECT_EQ(nullptr, out);
  EXPECT_EQ(E_INVALIDARG, path.Search(IID_KVOITestPathMark, nullptr));

  // By name: through a binding (the tool's tie) or a class.
  path.RemoveElement(low.get());
  // With the lower mark gone, the tool is the deepest object that answers; the mark at the top
  // answers too but is passed over.
  EXPECT_EQ(tool.get(), path.SearchObject("KVOITestPathMark"));
  EXPECT_EQ(leaf.get(), path.SearchObject("Plain"));
  EXPECT_EQ(nullptr, path.SearchObject("Nothing"));

  // The sub-path runs from the top down to the object found, here two elements, and leaves the
  // plain leaf out. It is a new path that the caller releases.
  KVOPathElement* sub = path.GetSubPath("PathTool");
  ASSERT_NE(nullptr, sub);
  EXPECT_EQ(2, sub->GetSize());
  // Its cursor starts below its leaf, so the first father step gives the tool.
  EXPECT_EQ(tool.get(), sub->NextFatherElement());
  sub->Release();
  EXPECT_EQ(nullptr, path.GetSubPath("Nothing"));
}

TEST(KVOPathElement, BrothersStayWithTheirPosition) {
  Fixture f;
  KVOPathElement path;
  path.AddChildElement(f.a.get());
  // Brothers belong to the element under the cursor, and adding a child does not put the cursor on
  // it.
  EXPECT_EQ(E_FAIL, path.AddBrotherElement(f.c.get()));  // the cursor is in a gap
  path.AddChildElement(f.b.get());
  path.FindElement(f.b.get());
  EXPECT_EQ(S_OK, path.AddBrotherElement(f.c.get()));
  EXPECT_EQ(S_OK, path.AddBrotherElement(f.d.get()));
  // The path becomes D, A, B, so B moves from position 2 to 3.
  path.AddFatherElement(f.d.get());  // shifts the positions; the brothers follow B
  path.FindElement(f.b.get());
  ASSERT_EQ(2, path.GetBrotherCount());
  // Brothers count from 1, in the order they were added.
  EXPECT_EQ(f.c.get(), path.GetBrotherElement(1));
  EXPECT_EQ(f.d.get(), path.GetBrotherElement(2));
  // The count is that of the current element, so on A it is 0 although B has two.
  path.FindElement(f.a.get());
  EXPECT_EQ(0, path.GetBrotherCount());

  KVOPathElement target(f.c.get());
  // The chain D, A, B is appended below C and leaves the source empty. B ends up at position 4,
  // and its brothers have to move along with it.
  path.MoveElementsTo(target);
  EXPECT_EQ(0, path.GetSize());
  EXPECT_EQ("CDAB", Chain(target));
  target.FindElement(f.b.get());
  EXPECT_EQ(2, target.GetBrotherCount());
}
