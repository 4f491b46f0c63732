// The editor's answers to the feature modeler's copy and paste code: target paths from the current
// editor's selection and UI-active path, the local axis system, the copy/paste type, and the trace
// "QXccp", whose texts are built only while it is active.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOCCPEditing.h"
#include "KVOCCP_Actor.h"
#include "KVOEDruCCPEditorManagement.h"
#include "KVOI3DGeometricalElement.h"
#include "KVOIBasicTool.h"
#include "KVOIDruCCPEditorManagement.h"
#include "KVOObject.h"
#include "KVOTestTraceLines.h"
#include "MfCcpTrace.h"

namespace {
// The feature modeler's services object beside the editing.
struct Editing : KVOCCPEditing {
  KVOClassHandle<KVOObject> services{new KVOObject("KVOGofServices")};
  // Declared after services because members are built in order of declaration, and this one asks
  // the finished services object for its interface.
  KVOIDruCCPEditorManagement_var management{services.get()};
};

}  // namespace

// Kind 1, the first argument, asks for the target of a paste. Each block builds its own editing,
// so what one block selects plays no part in the next.
TEST(KVOEDruCCPEditorManagement, APasteGoesUnderTheLastSelectedPathInAPartElseTheUIActivePath) {
  {
    Editing e;
    e.Select({e.b.Part(), e.body, e.pad});
    KVOClassHandle<KVOPathElement> last = e.Select({e.b.Part(), e.set});
    // The point comes after both paths, so the set's path has to win as the last path although it
    // is not the last entry.
    e.editor->GetCSO()->AddElement(U(e.point));  // no path: passed over
    KVOClassHandle<KVOPathElement> target =
        Taken(e.management->GetTargetPath(1, e.PartContainer(), nullptr, NULL_var));
    EXPECT_EQ(last.get(), target.get()) << "the selected path itself, with a reference for the caller";
  }
  {
    Editing e;
    // The selection is not empty but holds no path to choose, which leads to the same fallback as
    // an empty one.
    e.editor->GetCSO()->AddElement(U(e.point));
    KVOClassHandle<KVOPathElement> target =
        Taken(e.management->GetTargetPath(1, NULL_var, nullptr, NULL_var));
    EXPECT_EQ("doc/Part1", Names(target.get())) << "the UI-active path when no container is given";
    // A selected path is handed back itself, but the UI-active one is copied, so a caller that
    // changes its result leaves the editor's own path alone.
    EXPECT_NE(&e.editor->GetUIActiveObject(), target.get()) << "a copy the caller owns";
  }
  {
    Editing e;
    KVOClassHandle<KVOPathElement> target =
        Taken(e.management->GetTargetPath(1, e.PartContainer(), nullptr, NULL_var));
    EXPECT_EQ("doc/Part1", Names(target.get())) << "the part's path, from the UI-active one";
  }
  {
    Editing e;
    KVOFrmEditor::SetCurrentEditor(nullptr);
    EXPECT_EQ(1, e.management->NoCurrentEditor());
    EXPECT_EQ("none", Names(Taken(e.management->GetTargetPath(1, NULL_var, nullptr, NULL_var)).get()));
    // The same services object answers 1 and then 0, so the current editor is looked up at each
    // call and not remembered.
    KVOFrmEditor::SetCurrentEditor(e.editor.get());
    EXPECT_EQ(0, e.management->NoCurrentEditor());
  }
}

TEST(KVOEDruCCPEditorManagement, AReferenceFeatureIsFoundOnTheSelectedPathThatHoldsIt) {
  Editing e;
  // Selected first of three, so the search has to pass over the paths of the pad and the point,
  // which do not hold this body.
  KVOClassHandle<KVOPathElement> second = e.Select({e.b.Part(), e.body2});
  e.Select({e.b.Part(), e.body, e.pad});
  e.Select({e.b.Part(), e.set, e.point});
  const char* tool = KVOIBasicTool::ClassName();
  const char* geometry = KVOI3DGeometricalElement::ClassName();
  EXPECT_EQ(second.get(), Taken(e.management->GetTargetPath(2, NULL_var, tool, U(e.body2))).get());
  EXPECT_EQ("doc/Part1/Geometrical Set.1/Point.1",
            Names(Taken(e.management->GetTargetPath(2, NULL_var, geometry, U(e.point))).get()));
  // The name is known by the very text the interface gives, not by an equal one.
  const std::string copied(tool);
  EXPECT_EQ(nullptr, Taken(e.management->GetTargetPath(2, NULL_var, copied.c_str(), U(e.body2))).get());
  // The name and the reference are those that succeed under kind 2, so it is the kind 4 alone that
  // gives no path.
  EXPECT_EQ(nullptr, Taken(e.management->GetTargetPath(4, NULL_var, tool, U(e.body2))).get());
}

TEST(KVOEDruCCPEditorManagement, AnElementSelectedNowhereGetsThePathBuiltUpwardFromIt) {
  Editing e;
  // The selection holds a path, but not one through the point, so the search fails and the path
  // has to be built from the point's fathers.
  e.Select({e.b.Part(), e.body});
  KVOClassHandle<KVOPathElement> built =
      Taken(e.management->GetTargetPath(2, NULL_var, KVOI3DGeometricalElement::ClassName(), U(e.point)));
  ASSERT_TRUE(!!built);
  EXPECT_EQ(U(e.point), built->GetLeafElement());
  // Positions in a path start at 1 and the leaf stands at GetSize(), so GetSize() - 1 is the
  // element just above it, here the set that holds the point.
  EXPECT_EQ(U(e.set), built->GetElement(built->GetSize() - 1)) << Names(built.get());
  KVOFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(
      Names(built.get()),
      Names(Taken(e.management->GetTargetPath(2, NULL_var, KVOI3DGeometricalElement::ClassName(), U(e.point)))
                .get()))
      << "the same without an editor";
}

// Kind 3 asks for the selection itself. It differs from kind 1 in two ways: an empty selection
// gives null instead of the UI-active path, and the first entry counts, not the last.
TEST(KVOEDruCCPEditorManagement, TheSelectionPathIsItsFirstEntryOrACopyOfTheUIActivePath) {
  Editing e;
  EXPECT_EQ(nullptr, Taken(e.management->GetTargetPath(3, NULL_var, nullptr, NULL_var)).get())
      << "an empty selection gives none";
  e.editor->GetCSO()->AddElement(U(e.point));
  KVOClassHandle<KVOPathElement> copy = Taken(e.management->GetTargetPath(3, NULL_var, nullptr, NULL_var));
  EXPECT_EQ("doc/Part1", Names(copy.get()));
  EXPECT_NE(&e.editor->GetUIActiveObject(), copy.get());
  // Emptied so that the set's path becomes the first entry; with the bare point still in front,
  // the answer would again be the copy of the UI-active path.
  e.editor->GetCSO()->Empty();
  KVOClassHandle<KVOPathElement> first = e.Select({e.b.Part(), e.set});
  e.Select({e.b.Part(), e.body});
  EXPECT_EQ(first.get(), Taken(e.management->GetTargetPath(3, NULL_var, nullptr, NULL_var)).get());
}

TEST(KVOEDruCCPEditorManagement, TheLocalAxisSystemAndTheCopyPasteTypeAreTheEditors) {
  Editing e;
  KVOSpecFeature* axes = e.b.Add(e.set, "AxisSystem", "Axis System.1");
  // A value other than zero, so that the origin read back from the editor can only come from this
  // feature.
  axes->SetDoubleAttr("X", 5);
  EXPECT_EQ(E_FAIL, e.management->SetLocalAxisSystem(NULL_var));
  EXPECT_EQ(S_OK, e.management->SetLocalAxisSystem(U(axes)));
  EXPECT_DOUBLE_EQ(5, e.editor->GetCurrentLocalAxisSystem().origin.x);
  KVOFrmEditor::SetCurrentEditor(nullptr);
  // The axis system accepted a moment ago is refused now, since without a current editor there is
  // nothing to set it on.
  EXPECT_EQ(E_FAIL, e.management->SetLocalAxisSystem(U(axes)));
  KVOFrmEditor::SetCurrentEditor(e.editor.get());
  e.Select({e.b.Part(), e.set});
  // The type follows the latest copy: Drag after this one, CopyPaste after the next, although both
  // actors work on the same editor and selection.
  ASSERT_EQ(S_OK, KVOCCP_Actor(KVOCCPClipboard::Drag, e.editor.get()).Copy());
  EXPECT_EQ(KVOCCPClipboard::Drag, e.management->GetCCPType());
  ASSERT_EQ(S_OK, KVOCCP_Actor(KVOCCPClipboard::CopyPaste, e.editor.get()).Copy());
  EXPECT_EQ(KVOCCPClipboard::CopyPaste, e.management->GetCCPType());
}

TEST(KVOEDruCCPEditorManagement, TheTraceWritesItsSevenTextsAndBuildsNoneWhileOff) {
  // Eleven lines from three calls: two for the paste target, six for the reference found in the
  // selection, three for the call without an editor, which counts 0 elements and writes no success
  // line. The comparison is exact, so spacing counts too.
  const std::vector<std::string> expected = {
      "QXccp:  - > recuperation du target path : en l occurence UIActive  ",
      "QXccp:       * operation reussi : Target KVOPathElement recupere ",
      "QXccp:  - > recuperation dans le CSO du KVOPathElement correspondant au feature reference ",
      "QXccp:    * Nombre d elements contenus dans le CSO : 2",
      "QXccp:    * Nom du feature donne en tant que  reference : Part1/Body.2",
      "QXccp:       * Traitement du 2 eme element contenu dans le CSO ",
      "QXccp:       * Traitement du 1 eme element contenu dans le CSO ",
      "QXccp:       * operation reussi : KVOPathElement recupere ",
      "QXccp:  - > recuperation dans le CSO du KVOPathElement correspondant au feature reference ",
      "QXccp:    * Nombre d elements contenus dans le CSO :0",
      "QXccp:    * Nom du feature donne en tant que  reference : Part1/Geometrical Set.1/Point.1",
  };
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    Editing e;
    e.Select({e.b.Part(), e.body2});
    // Body.2 was selected before this path, so the search, which runs from the last entry to the
    // first, treats element 2 and then finds it at element 1.
    e.Select({e.b.Part(), e.body, e.pad});
    // The counter belongs to the class and outlives a pass, so only its change across the calls
    // says anything.
    const int dumps = KVOEDruCCPEditorManagement::GetTrace().GetDumpCount();
    KVOTestTraceLines trace(on ? "QXccp" : "");
    Taken(e.management->GetTargetPath(1, e.PartContainer(), nullptr, NULL_var));
    Taken(e.management->GetTargetPath(2, NULL_var, KVOIBasicTool::ClassName(), U(e.body2)));
    KVOFrmEditor::SetCurrentEditor(nullptr);
    Taken(e.management->GetTargetPath(2, NULL_var, KVOI3DGeometricalElement::ClassName(), U(e.point)));
    KVOFrmEditor::SetCurrentEditor(e.editor.get());
    if (on) {
      std::vector<std::string> lines;
      // Cuts the line ends, since the expected texts have none. A line of nothing but line ends
      // becomes empty, because npos + 1 wraps to 0.
      for (std::string line : trace.lines) lines.push_back(line.substr(0, line.find_last_not_of('\n') + 1));
      EXPECT_EQ(expected, lines);
    } else {
      EXPECT_TRUE(trace.lines.empty());
      // An empty list of lines shows only that nothing was written; the unchanged count shows that
      // the texts were not even put together.
      EXPECT_EQ(dumps, KVOEDruCCPEditorManagement::GetTrace().GetDumpCount()) << "no text was built";
    }
  }
}
