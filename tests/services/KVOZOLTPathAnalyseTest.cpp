// Path analysis on the paths of a small part and on objects that build their own paths, and the same
// searches over the paths of a selection set.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KVOCSO.h"
#include "KVOEnv.h"
#include "KVOFrmEditor.h"
#include "KVOIAlias.h"
#include "KVOIProduct.h"
#include "KVOPartBuilder.h"
#include "KVOPathTestObjects.h"
#include "KVOZOLTCSOAnalyse.h"
#include "KVOZOLTPathAnalyse.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Two handles on one object can differ as pointers when they are on different interfaces, so the
// implementations are compared. Null matches nothing, not even another null.
bool Same(KVOBaseUnknown* a, KVOBaseUnknown* b) {
  return a && b && a->GetImpl() == b->GetImpl();
}

// The members are initialized from top to bottom and the later ones use the earlier: the sketch
// needs the body, and the pad needs both.
struct SmallPart {
  KVOPartBuilder b;
  KVOSpecFeature* part = b.Part();
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch);

  // part, body, pad
  KVOPathElement PadPath() const {
    KVOPathElement path;
    for (KVOSpecFeature* f : {part, body, pad}) path.AddChildElement(Unk(f));
    return path;
  }
};
}  // namespace

TEST(KVOZOLTPathAnalyse, PathNameNamesTheElementsFromTheLeafUpToTheLevel) {
  SmallPart p;
  KVOBaseUnknown_var plain(NewPathTestObject("PathTestPlain"));
  struct Case {
    const char* name;
    // Counted from the leaf as 0, Pad.1 is 0, PartBody 1 and Part1 2, and naming stops before the
    // element whose count equals the level. So 2 gives PartBody\Pad.1 and 0 gives nothing; -1 and
    // 7 match no element, so the whole path is named.
    int level;
    const char* start;
    bool plainLeaf;
    const char* expected;
  };
  const Case cases[] = {
      {"whole path", -1, "", false, "Part1\\PartBody\\Pad.1"},
      {"level 2 leaves the element counted 2 out", 2, "", false, "PartBody\\Pad.1"},
      {"level 1 names the leaf", 1, "", false, "Pad.1"},
      {"level 0 leaves the name unchanged", 0, "kept", false, "kept"},
      {"level beyond the top", 7, "", false, "Part1\\PartBody\\Pad.1"},
      {"element without alias", -1, "", true, "Part1\\PartBody\\Pad.1\\IsAPathTestPlain"},
      // The leaf's text is joined to a starting name with no separator.
      {"starting name kept", -1, "X", false, "Part1\\PartBody\\Pad.1X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOPathElement path = p.PadPath();
    // Adds a fourth element that has no alias; its text is then "IsA" followed by its class name.
    if (c.plainLeaf) path.AddChildElement(plain);
    KVOZOLTPathAnalyse analyse(&path);
    KVOUnicodeString name(c.start);
    EXPECT_EQ(S_OK, analyse.PathName(name, c.level));
    EXPECT_EQ(c.expected, name.str());
  }
  // An analysis of a null path behaves as one of an empty path: naming succeeds and leaves the
  // caller's text as it was.
  KVOZOLTPathAnalyse empty(nullptr);
  KVOUnicodeString name("kept");
  EXPECT_EQ(S_OK, empty.PathName(name, -1));
  EXPECT_EQ("kept", name.str());
}

TEST(KVOZOLTPathAnalyse, CopiesThePathItIsGiven) {
  SmallPart p;
  KVOPathElement path = p.PadPath();
  KVOZOLTPathAnalyse analyse(&path);
  // Shortens the caller's path after the analysis was made. The analysis must still show three
  // elements, which proves it does not share the caller's list.
  path.RemoveLeafElement();
  EXPECT_EQ("Part1/PartBody/Pad.1", PathTestNames(&analyse));
  EXPECT_TRUE(Same(analyse.GetLeaf(), Unk(p.pad)));
  EXPECT_TRUE(KVOZOLTPathAnalyse(nullptr).GetLeaf().IsNull());
}

TEST(KVOZOLTPathAnalyse, GetSubPathCutsJustBelowTheElement) {
  SmallPart p;
  KVOBaseUnknown_var elsewhere(NewPathTestObject("PathTestPlain"));
  struct Case {
    const char* name;
    KVOBaseUnknown* element;
    HRESULT hr;
    const char* path;
  };
  const Case cases[] = {
      {"leaf", Unk(p.pad), S_OK, "Part1/PartBody/Pad.1"},
      {"middle", Unk(p.body), S_OK, "Part1/PartBody"},
      {"top", Unk(p.part), S_OK, "Part1"},
      // Compared by implementation: the part's own handle on another interface still matches.
      {"another interface of the body", static_cast<KVOIAlias*>(p.body), S_OK, "Part1/PartBody"},
      {"not on the path", elsewhere.get(), E_FAIL, "(null)"},
      {"null", nullptr, E_FAIL, "(null)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOPathElement path = p.PadPath();
    KVOZOLTPathAnalyse analyse(&path);
    // Starts null for each case, so that a failing call which writes nothing shows as "(null)"
    // below.
    KVOPathElement* sub = nullptr;
    EXPECT_EQ(c.hr, analyse.GetSubPath(c.element, sub));
    KVOClassHandle<KVOPathElement> owned;
    // Attach takes over the reference without adding one, so the count of 1 below is the one
    // GetSubPath gave. For the failing cases sub is null and there is nothing to release.
    owned.Attach(sub);  // handed over with one reference
    EXPECT_EQ(c.path, PathTestNames(sub));
    if (sub) {
      EXPECT_TRUE(Same(sub->GetLeafElement(), c.element));
      EXPECT_EQ(1u, sub->GetRefCount());
    }
    EXPECT_EQ(3, analyse.GetSize()) << "the analysed path stays whole";
  }
}

TEST(KVOZOLTPathAnalyse, MergedPathPutsTheSecondPathsFathersAboveTheFirst) {
  SmallPart p;
  KVOBaseUnknown_var root(NewPathTestObject("PathTestPlain")), product(NewPathTestObject("PathTestMarker"));
  KVOPathElement first = p.PadPath();  // Part1/PartBody/Pad.1
  KVOPathElement second;
  // The shared element is the part, third in this path. The two elements above it are to be put on
  // top of the first path, while the sketch below it plays no part in the result.
  for (KVOBaseUnknown* e : {root.get(), product.get(), Unk(p.part), Unk(p.sketch)}) second.AddChildElement(e);
  KVOPathElement* merged = nullptr;
  ASSERT_EQ(S_OK, KVOZOLTPathAnalyse::CreateMergedPath(&first, &second, &merged));
  KVOClassHandle<KVOPathElement> owned;
  owned.Attach(merged);
  EXPECT_EQ("PathTestPlain/PathTestMarker/Part1/PartBody/Pad.1", PathTestNames(merged));
  EXPECT_EQ(1u, merged->GetRefCount());

  // Nothing above the shared element: a plain copy.
  KVOPathElement fromTop;
  // Here the shared element is already at the top of the second path, so there are no fathers to
  // add, yet the caller still gets a path of its own to release.
  fromTop.AddChildElement(Unk(p.part));
  KVOPathElement* copy = nullptr;
  ASSERT_EQ(S_OK, KVOZOLTPathAnalyse::CreateMergedPath(&first, &fromTop, &copy));
  KVOClassHandle<KVOPathElement> ownedCopy;
  ownedCopy.Attach(copy);
  EXPECT_EQ("Part1/PartBody/Pad.1", PathTestNames(copy));

  KVOPathElement unrelated;
  unrelated.AddChildElement(root);
  KVOPathElement empty;
  // Preset to a real path so that a write on failure would show; with null, a call that cleared
  // the pointer would go unnoticed.
  KVOPathElement* untouched = &first;
  // The four failures in turn: no element in common, an empty first path, a null first path and a
  // null second path.
  for (auto [a, b] : std::vector<std::pair<const KVOPathElement*, const KVOPathElement*>>{
           {&first, &unrelated}, {&empty, &second}, {nullptr, &second}, {&first, nullptr}}) {
    EXPECT_EQ(E_FAIL, KVOZOLTPathAnalyse::CreateMergedPath(a, b, &untouched));
    EXPECT_EQ(&first, untouched);
  }
}

TEST(KVOZOLTPathAnalyse, FromElemToPathTriesTheRoutesInOrder) {
  SmallPart p;
  KVOPathElement context = p.PadPath();
  struct Case {
    const char* type;
    const KVOPathElement* context;
    HRESULT hr;
    const char* path;
  };
  // In context, the first type gives the three context elements and then itself. Without a context
  // the same type falls back to a path holding just itself. The three types after it end up below
  // a marker object instead of the context, and PathTestPlain, with no route of its own, stands
  // alone even though a context is given.
  const Case cases[] = {
      {"PathTestInContext", &context, S_OK, "Part1/PartBody/Pad.1/PathTestInContext"},
      {"PathTestWithoutContext", &context, S_OK, "PathTestMarker/PathTestWithoutContext"},
      {"PathTestAccess", &context, S_OK, "PathTestMarker/PathTestAccess"},
      {"PathTestRefusing", &context, S_OK, "PathTestMarker/PathTestRefusing"},
      {"PathTestPlain", &context, S_OK, "PathTestPlain"},
      {"PathTestInContext", nullptr, S_OK, "PathTestInContext"},
      // Only E_FAIL sends the search on: any other answer is the result.
      {"PathTestBroken", &context, E_INVALIDARG, "(null)"},
  };
  // The development stage only names the result for a debugger.
  for (const char* stage : {static_cast<const char*>(nullptr), "1"}) {
    // Both rounds expect the same answers, so the setting may affect what is reported but not the
    // path or the result code.
    KVOSetEnvOverride("KVO_DEVELOPMENT_STAGE", stage);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.type) + (c.context ? " in context" : " without context") +
                   (stage ? " in development" : ""));
      KVOBaseUnknown_var element(NewPathTestObject(c.type));
      KVOPathElement* path = nullptr;
      EXPECT_EQ(c.hr, KVOZOLTPathAnalyse::FromElemToPath(element, c.context, path));
      KVOClassHandle<KVOPathElement> owned;
      // The path comes with one reference that now belongs to owned, which releases it at the end
      // of the round.
      owned.Attach(path);
      EXPECT_EQ(c.path, PathTestNames(path));
      if (path) {
        EXPECT_EQ(1u, path->GetRefCount());
      }
    }
  }
  // The override would otherwise stay for the tests that run later. Failed EXPECT checks do not
  // leave the loop, so this line is still reached after one.
  KVORemoveEnvOverride("KVO_DEVELOPMENT_STAGE");
  KVOPathElement* untouched = &context;
  // A null element fails before any route is tried, and the caller's pointer is left alone.
  EXPECT_EQ(E_FAIL, KVOZOLTPathAnalyse::FromElemToPath(nullptr, &context, untouched));
  EXPECT_EQ(&context, untouched);
}

TEST(KVOZOLTPathAnalyse, SearchesGiveTheElementNearestTheLeaf) {
  SmallPart p;
  KVOBaseUnknown_var upper(NewPathTestObject("PathTestPlain")), middle(NewPathTestObject("PathTestMarker")),
      lower(NewPathTestObject("PathTestPlain"));
  KVOPathElement path;
  // From the top down: plain, body, marker, plain. With two objects of the same class, the answer
  // shows from which end the search runs.
  for (KVOBaseUnknown* e : {upper.get(), Unk(p.body), middle.get(), lower.get()}) path.AddChildElement(e);
  KVOZOLTPathAnalyse analyse(&path);
  EXPECT_EQ(lower.get(), analyse.SearchA("PathTestPlain").get());
  EXPECT_EQ(middle.get(), analyse.SearchA("PathTestMarker").get());
  EXPECT_TRUE(analyse.SearchA("PathTest").IsNull()) << "the class name must match exactly";
  EXPECT_TRUE(analyse.SearchA(nullptr).IsNull());

  // The two elements nearest the leaf do not answer the interface, so the search climbs past them
  // to the body.
  EXPECT_TRUE(Same(analyse.Search(IID_KVOIAlias), Unk(p.body)));
  EXPECT_TRUE(analyse.Search(IID_KVOIProduct).IsNull());
  // The handle in the inner block is destroyed at its closing brace; a count that is then higher
  // than before would mean the search kept a reference.
  ULONG before = p.body->GetRefCount();
  { KVOBaseUnknown_var found = analyse.Search(IID_KVOIAlias); }
  EXPECT_EQ(before, p.body->GetRefCount()) << "the search's own reference is given back";
}

namespace {
// An editor on the part whose current selection set holds, in order: a plain object, a path without
// an alias, the pad's path and a path whose leaf has no alias below the body.
struct Selection : SmallPart {
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOBaseUnknown_var plain{NewPathTestObject("PathTestPlain")};
  KVOClassHandle<KVOPathElement> bare{new KVOPathElement(plain.get())};
  KVOClassHandle<KVOPathElement> padPath{new KVOPathElement(PadPath())};
  KVOClassHandle<KVOPathElement> underBody{new KVOPathElement(Unk(body))};

  // Puts the plain object below the body, so this path's leaf has no alias but the element above
  // it does. The editor is then made current, which the static searches rely on.
  Selection() {
    underBody->AddChildElement(plain);
    KVOFrmEditor::SetCurrentEditor(editor.get());
  }
  // Runs before the editor handle is released, so the current editor does not point at a destroyed
  // object when the next test starts.
  ~Selection() { KVOFrmEditor::SetCurrentEditor(nullptr); }
  // The order matters to the tests: the first element is not a path, and the pad's path comes
  // before the one under the body.
  KVOCSO* Fill() {
    KVOCSO* cso = editor->GetCSO();
    for (KVOBaseUnknown* e :
         {plain.get(), static_cast<KVOBaseUnknown*>(bare.get()), static_cast<KVOBaseUnknown*>(padPath.get()),
          static_cast<KVOBaseUnknown*>(underBody.get())})
      cso->AddElement(e, 1);
    return cso;
  }
};
}  // namespace

TEST(KVOZOLTCSOAnalyse, ListSearchAppendsWhatEachPathGivesAndSkipsOtherElements) {
  Selection s;
  KVOListValKVOBaseUnknown_var found;
  // One entry is put in beforehand. The final size of 3 is this entry plus the two paths that
  // answer; the plain object is no path, and the bare path holds nothing with an alias.
  found.Append(s.plain);
  EXPECT_EQ(S_OK, KVOZOLTCSOAnalyse(s.Fill()).Search(found, IID_KVOIAlias));
  ASSERT_EQ(3, found.Size()) << "the list is not emptied first";
  EXPECT_TRUE(Same(found[2], Unk(s.pad)));
  // This path's leaf has no alias, so its answer comes from the element above, the body.
  EXPECT_TRUE(Same(found[3], Unk(s.body)));

  KVOListValKVOBaseUnknown_var none;
  // Finding nothing is no failure for the list form: a null set and a set without a match both
  // return S_OK and add nothing.
  EXPECT_EQ(S_OK, KVOZOLTCSOAnalyse(nullptr).Search(none, IID_KVOIAlias));
  EXPECT_EQ(S_OK, KVOZOLTCSOAnalyse(s.editor->GetCSO()).Search(none, IID_KVOIProduct));
  EXPECT_EQ(0, none.Size());
}

TEST(KVOZOLTCSOAnalyse, FirstElementSearchWithAndWithoutTheLeafFlag) {
  struct Case {
    const char* name;
    std::function<void(Selection&)> fill;
    // With 1 just the leaf is asked; with 0 the search climbs from the leaf towards the top.
    int leaf;
    std::function<KVOBaseUnknown*(Selection&)> expected;
  };
  auto onlyPad = [](Selection& s) { s.editor->GetCSO()->AddElement(s.padPath.get()); };
  auto onlyUnderBody = [](Selection& s) { s.editor->GetCSO()->AddElement(s.underBody.get()); };
  auto none = [](Selection&) -> KVOBaseUnknown* { return nullptr; };
  // The second and third cases use the same path, body then plain, and differ in the flag alone: 1
  // finds nothing, 0 finds the body. In the fourth, later paths would answer, but the first
  // element is not a path and the search does not go on.
  const Case cases[] = {
      {"leaf answers", onlyPad, 1, [](Selection& s) { return Unk(s.pad); }},
      {"leaf does not answer", onlyUnderBody, 1, none},
      {"flag 0 searches the path", onlyUnderBody, 0, [](Selection& s) { return Unk(s.body); }},
      {"first element no path", [](Selection& s) { s.Fill(); }, 0, none},
      {"empty set", [](Selection&) {}, 0, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Selection s;
    c.fill(s);
    KVOBaseUnknown_var found = KVOZOLTCSOAnalyse(s.editor->GetCSO()).Search(IID_KVOIAlias, c.leaf);
    KVOBaseUnknown* expected = c.expected(s);
    if (expected) {
      // Stricter than Same: the handle must hold the implementation pointer itself, not some other
      // interface of the element.
      EXPECT_EQ(expected->GetImpl(), found.get()) << "a handle on the element itself";
    } else {
      EXPECT_TRUE(found.IsNull());
    }
  }
  EXPECT_TRUE(KVOZOLTCSOAnalyse(nullptr).Search(IID_KVOIAlias, 0).IsNull());
}

TEST(KVOZOLTCSOAnalyse, PathSearchCutsTheFirstPathThatAnswers) {
  Selection s;
  KVOZOLTCSOAnalyse analyse(s.Fill());
  KVOPathElement* path = nullptr;
  // The bare path does not answer and is passed over. The pad's path answers at its leaf, so the
  // cut keeps all three elements; the path under the body is not reached.
  ASSERT_EQ(S_OK, analyse.Search(&path, IID_KVOISpecObject));
  KVOClassHandle<KVOPathElement> owned;
  owned.Attach(path);
  EXPECT_EQ("Part1/PartBody/Pad.1", PathTestNames(path));
  EXPECT_NE(s.padPath.get(), path) << "a new path";

  KVOPathElement* untouched = s.padPath.get();
  // Unlike the list form, the path form fails when nothing answers, and it then leaves the
  // caller's pointer unchanged.
  EXPECT_EQ(E_FAIL, analyse.Search(&untouched, IID_KVOIProduct));
  EXPECT_EQ(E_FAIL, KVOZOLTCSOAnalyse(nullptr).Search(&untouched, IID_KVOISpecObject));
  EXPECT_EQ(s.padPath.get(), untouched);
}

TEST(KVOZOLTCSOAnalyse, StaticFormsWorkOnTheCurrentEditorsSet) {
  {
    // Kept in an inner block so that its destructor clears the current editor before the second
    // half of the test.
    Selection s;
    s.Fill();
    KVOListValKVOBaseUnknown_var found;
    EXPECT_EQ(S_OK, KVOZOLTCSOAnalyse::CSOSearch(found, IID_KVOIAlias));
    // This list starts empty, so the count is just the two paths that answer, the pad's and the
    // one under the body.
    EXPECT_EQ(2, found.Size());
    EXPECT_TRUE(KVOZOLTCSOAnalyse::CSOSearch(IID_KVOIAlias, 0).IsNull()) << "the first element is no path";
    KVOPathElement* path = nullptr;
    EXPECT_EQ(S_OK, KVOZOLTCSOAnalyse::CSOSearch(&path, IID_KVOIAlias));
    KVOClassHandle<KVOPathElement> owned;
    owned.Attach(path);
    EXPECT_EQ("Part1/PartBody/Pad.1", PathTestNames(path));
    EXPECT_EQ(S_OK, KVOZOLTCSOAnalyse::CSODump());
  }
  ASSERT_EQ(nullptr, KVOFrmEditor::GetCurrentEditor());
  KVOListValKVOBaseUnknown_var found;
  // Without an editor the three forms differ: the list form succeeds with nothing added, the
  // element form gives a null handle, and the path form fails.
  EXPECT_EQ(S_OK, KVOZOLTCSOAnalyse::CSOSearch(found, IID_KVOIAlias));
  EXPECT_EQ(0, found.Size());
  EXPECT_TRUE(KVOZOLTCSOAnalyse::CSOSearch(IID_KVOIAlias, 1).IsNull());
  KVOPathElement* untouched = nullptr;
  EXPECT_EQ(E_FAIL, KVOZOLTCSOAnalyse::CSOSearch(&untouched, IID_KVOIAlias));
  EXPECT_EQ(nullptr, untouched);
}
