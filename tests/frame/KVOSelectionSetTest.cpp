// Selection sets of the editor and what they announce.
#include <gtest/gtest.h>

#include <functional>

#include "KVO3DBagRep.h"
#include "KVOCSO.h"
#include "KVOFrameTestObjects.h"
#include "KVOFrmEditor.h"
#include "KVOHSO.h"
#include "KVOISO.h"
#include "KVOPSO.h"
#include "KVOPathElement.h"
#include "KVOViewer.h"

namespace {
// The editor is made in SetUp, when doc already exists, and is then made current. It is declared
// after doc and so is released before it.
struct SetTest : ::testing::Test {
  void SetUp() override {
    editor = KVOClassHandle<KVOFrmEditor>(new KVOFrmEditor(doc.get()));
    KVOFrmEditor::SetCurrentEditor(editor.get());
  }
  KVOBaseUnknown_var doc{NewFrmPlain()};
  KVOClassHandle<KVOFrmEditor> editor;
  KVOClassHandle<FrmEventLog> log{new FrmEventLog};
};
}  // namespace

TEST_F(SetTest, EditorIsCurrentUntilItGoes) {
  EXPECT_EQ(editor.get(), KVOFrmEditor::GetCurrentEditor());
  // This handle is the only one the fixture holds, so emptying it destroys the editor. The current
  // editor must then read as null, not as a stale pointer.
  editor = KVOClassHandle<KVOFrmEditor>();
  EXPECT_EQ(nullptr, KVOFrmEditor::GetCurrentEditor());
}

TEST_F(SetTest, EveryEditorHasItsSetsAndActivePathOnTheDocument) {
  // The sets are of different classes, so each is cast to their common base to fit in one list.
  for (KVOSO* set : {static_cast<KVOSO*>(editor->GetCSO()), static_cast<KVOSO*>(editor->GetHSO()),
                     static_cast<KVOSO*>(editor->GetPSO()), static_cast<KVOSO*>(editor->GetISO()),
                     static_cast<KVOSO*>(editor->GetFurtiveISO())})
    ASSERT_NE(nullptr, set);
  EXPECT_NE(static_cast<KVOSO*>(editor->GetISO()), static_cast<KVOSO*>(editor->GetFurtiveISO()));
  KVOPathElement active = editor->GetActivePath();
  // The active path starts with one element, the document itself, while the UI-active path stays
  // empty until someone sets it.
  ASSERT_EQ(1, active.GetSize());
  EXPECT_EQ(doc->GetImpl(0), active.GetTopElement()->GetImpl(0));
  EXPECT_EQ(0, editor->GetUIActiveObject().GetSize());
}

TEST_F(SetTest, ChangesAreAnnouncedUnlessSilenced) {
  KVOCSO* cso = editor->GetCSO();
  log->Listen(cso, KVOSO::ChangedEvent());
  KVOClassHandle<KVOPathElement> a(new KVOPathElement(doc.get()));
  // Both path elements lead to the same document, yet b is accepted after a: the set compares the
  // objects it is given, not the paths they describe.
  KVOClassHandle<KVOPathElement> b(new KVOPathElement(doc.get()));
  struct Step {
    const char* what;
    int result;
    const char* line;  // null: nothing announced
  };
  // Each operation is paired by index with the step of the same place below, and the set carries
  // over from one to the next: {a}, {a}, {a, b}, {b}, {b}, {b}, {}. Reordering one list means
  // reordering the other. The second argument of AddElement decides whether the change is
  // announced: 1 does, 0 does not.
  const std::function<int()> ops[] = {
      [&] { return cso->AddElement(a.get(), 1); },
      [&] { return cso->AddElement(a.get(), 1); },
      [&] { return cso->AddElement(b.get(), 0); },
      [&] { return cso->RemoveElement(a.get()); },
      [&] { return cso->RemoveElement(a.get()); },
      [&] { return cso->AddElement(nullptr); },
      [&] {
        // The step checks the size after the call, so its 0 means that b, added silently, has gone
        // too.
        cso->Empty(1);
        return cso->GetSize();
      },
  };
  const Step steps[] = {
      {"add", 1, "KVOSOChanged:added"},      {"add again", 0, nullptr},     {"silent add", 1, nullptr},
      {"remove", 1, "KVOSOChanged:removed"}, {"remove absent", 0, nullptr}, {"add null", 0, nullptr},
      {"empty", 0, "KVOSOChanged:emptied"},
  };
  // The loop is bounded by steps alone, so ops needs at least as many entries; both have seven
  // now.
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].what);
    size_t before = log->lines.size();
    EXPECT_EQ(steps[i].result, ops[i]());
    if (steps[i].line) {
      // This has to be an ASSERT, because back() on an empty vector is undefined.
      ASSERT_EQ(before + 1, log->lines.size());
      EXPECT_EQ(steps[i].line, log->lines.back());
    } else {
      EXPECT_EQ(before, log->lines.size());
    }
  }
}

TEST_F(SetTest, ElementsAreIndexedFromOneAndComparedByIdentity) {
  KVOCSO* cso = editor->GetCSO();
  KVOBaseUnknown_var x(NewFrmPlain()), y(NewFrmPlain());
  cso->AddElement(x);
  cso->AddElement(y);
  EXPECT_EQ(2, cso->GetSize());
  EXPECT_EQ(x->GetImpl(0), cso->GetElement(1)->GetImpl(0));
  EXPECT_EQ(y->GetImpl(0), (*cso)[2]->GetImpl(0));
  // With two elements the valid indices are 1 and 2; 0 and 3 lie just outside and give null.
  EXPECT_EQ(nullptr, cso->GetElement(0));
  EXPECT_EQ(nullptr, cso->GetElement(3));
  EXPECT_EQ(2, cso->Locate(y));
  cso->Empty();
}

TEST_F(SetTest, HighlightSeriesIsAnnouncedOnceAtItsEnd) {
  KVOHSO* hso = editor->GetHSO();
  log->Listen(hso, KVOSO::ChangedEvent());
  KVOBaseUnknown_var x(NewFrmPlain()), y(NewFrmPlain());
  // Each call reports its element as added, but the announcement waits for EndAddElements, which
  // sends one line for both.
  EXPECT_EQ(1, hso->AddElementInSeries(x));
  EXPECT_EQ(1, hso->AddElementInSeries(y));
  EXPECT_TRUE(log->lines.empty());
  hso->EndAddElements();
  EXPECT_EQ((std::vector<std::string>{"KVOSOChanged:series"}), log->lines);
  EXPECT_EQ(2, hso->GetSize());
  hso->Empty();
}

TEST_F(SetTest, InteractiveSetShowsTheRepsOfWhatItHolds) {
  KVOISO* iso = editor->GetISO();
  KVOBaseUnknown_var shape(NewFrmShape()), plain(NewFrmPlain());
  EXPECT_EQ(1, iso->AddElement(shape));
  EXPECT_EQ(1, iso->AddElement(plain)) << "held even without a visualisation";
  ASSERT_NE(nullptr, iso->GetRep());
  ASSERT_EQ(1, iso->GetRep()->GetChildren()->Size()) << "only the shape shows";
  // The list of children is indexed from 1, like the sets.
  EXPECT_STREQ("KVOSurfacicRep", (*iso->GetRep()->GetChildren())[1]->IsA());
  // The representation goes together with its element even when the second argument is 0, and the
  // plain object stays in the set.
  EXPECT_EQ(1, iso->RemoveElement(shape, 0));
  EXPECT_EQ(0, iso->GetRep()->GetChildren()->Size());
  EXPECT_EQ(1, iso->GetSize());
}

TEST_F(SetTest, AnInteractiveSetKnowsTheViewersThatDrawItWhileTheyLast) {
  KVOISO* iso = editor->GetISO();
  EXPECT_EQ(E_INVALIDARG, iso->AddViewer(nullptr));
  KVOViewer first("First");
  {
    // The inner scope ends the life of second while the set still lists it. The set must drop it
    // by then, or GetViewers would return a dangling pointer. The same holds for first, which goes
    // at the end of the test body, before the fixture releases the editor.
    KVOViewer second("Second");
    EXPECT_EQ(S_OK, iso->AddViewer(&first));
    EXPECT_EQ(S_OK, iso->AddViewer(&second));
    // Adding a viewer again succeeds without a second entry and without changing the order.
    EXPECT_EQ(S_OK, iso->AddViewer(&first));
    EXPECT_EQ((std::vector<KVOViewer*>{&first, &second}), iso->GetViewers());
  }
  EXPECT_EQ(std::vector<KVOViewer*>{&first}, iso->GetViewers());
  EXPECT_TRUE(editor->GetFurtiveISO()->GetViewers().empty());
}

TEST_F(SetTest, UIActivePathIsSetByCopyAndAnnounced) {
  log->Listen(editor.get(), KVOFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
  KVOPathElement path(doc.get());
  KVOBaseUnknown_var part(NewFrmPlain());
  path.AddChildElement(part);
  editor->SetUIActiveObject(path);
  // The path held the document and the part, two elements. Shortening the caller's path must leave
  // the editor at 2, which shows that it keeps a copy.
  path.RemoveElement(part);
  EXPECT_EQ(2, editor->GetUIActiveObject().GetSize());
  EXPECT_EQ((std::vector<std::string>{"UIACTIVEOBJECT_CHANGECOMPLETED"}), log->lines);
}

TEST_F(SetTest, ModelMatrixIsIdentityUntilSet) {
  EXPECT_TRUE(editor->GetModelMatrix().IsIdentity());
  editor->SetModelMatrix(KVOMathTransformation::Translation(KVOMathPoint(1, 2, 3)));
  EXPECT_DOUBLE_EQ(2, editor->GetModelMatrix().t.y);
}

TEST_F(SetTest, TheLocalAxisSystemIsTheAbsoluteOneUntilSet) {
  EXPECT_DOUBLE_EQ(1, editor->GetCurrentLocalAxisSystem().first.x);
  EXPECT_TRUE(editor->GetCurrentLocalAxisSystemName().IsEmpty());
  KVOMathAxis axis;
  axis.origin = KVOMathPoint(5, 0, 0);
  // These directions are the absolute ones turned by 90 degrees about Z, so the first direction
  // moves from x to y. Together with the origin at 5 this lets the checks below see that both
  // position and orientation are kept.
  ASSERT_EQ(S_OK, axis.SetDirections(KVOMathPoint(0, 1, 0), KVOMathPoint(-1, 0, 0), KVOMathPoint(0, 0, 1)));
  EXPECT_EQ(S_OK, editor->SetCurrentLocalAxisSystem(axis, "Axis System.1", 0));
  EXPECT_DOUBLE_EQ(5, editor->GetCurrentLocalAxisSystem().origin.x);
  EXPECT_DOUBLE_EQ(1, editor->GetCurrentLocalAxisSystem().first.y);
  EXPECT_EQ(KVOString("Axis System.1"), editor->GetCurrentLocalAxisSystemName());
  // Setting an axis system without a name clears the earlier name, so "Axis System.1" does not
  // linger on another system.
  EXPECT_EQ(S_OK, editor->SetCurrentLocalAxisSystem(KVOMathAxis()));
  EXPECT_TRUE(editor->GetCurrentLocalAxisSystemName().IsEmpty());
}
