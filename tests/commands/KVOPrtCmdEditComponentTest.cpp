// The edit-component command: made by the menu and left to itself, it starts at the next idle moment,
// selects the feature on its path under the UI-active object, starts its edition when it has one, and
// goes.
#include <gtest/gtest.h>

#include <string>

#include "KVOApplicationFrame.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOCSO.h"
#include "KVOCommandSelector.h"
#include "KVOCommandsTestObjects.h"
#include "KVOEditCommand.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOInteractiveApplication.h"
#include "KVOPartBuilder.h"
#include "KVOPrtCmdEditComponent.h"
#include "KVOSpecFeature.h"

namespace {
// A part with a pad on a sketch and a point in a set, edited in the current editor with the part
// UI-active; the point is selected.
struct EditComponentTest : ::testing::Test {
  EditComponentTest() {
    selector.Attach(new KVOCommandSelector);  // made with its creation reference
    pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
    point = b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0);
    KVOFrmLayout::SetCurrentLayout(layout.get());
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector.get());
    KVOFrmEditor::SetCurrentEditor(editor.get());
    editor->SetUIActiveObject(KVOPathElement(Unk(b.Part())));
    editor->SetActivePath(KVOPathElement(Unk(b.Part())));
    KVOClassHandle<KVOPathElement> selected(new KVOPathElement(Unk(b.Part())));
    selected->AddChildElement(Unk(point));
    editor->GetCSO()->AddElement(selected.get());
  }
  ~EditComponentTest() override {
    if (auto* edition = Edition()) edition->End();
    app.RunIdle();
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
  }
  // Made as the menu makes it, keeping no pointer to it.
  void Start(KVOSpecFeature* feature) {
    weak = new KVOPrtCmdEditComponent(KVOISpecObject_var(feature ? Unk(feature) : nullptr));
  }
  KVOEditCommand* Edition() const { return dynamic_cast<KVOEditCommand*>(selector->GetActivatedCommand()); }
  static std::string Leaf(const KVOPathElement& path) {
    KVOBaseUnknown* leaf = path.GetSize() ? path.GetLeafElement() : nullptr;
    return leaf ? KVOSpecFeature::From(leaf)->GetAlias().str() : "";
  }
  std::string Selection() const {
    std::string text;
    KVOCSO* cso = editor->GetCSO();
    for (int i = 1; i <= cso->GetSize(); ++i)
      if (auto* path = dynamic_cast<KVOPathElement*>(cso->GetElement(i)))
        text += (text.empty() ? "" : " ") + Leaf(*path);
    return text;
  }

  KVOInteractiveApplication app;
  KVOApplicationFrame frame;
  KVOClassHandle<KVOCommandSelector> selector;
  KVOPartBuilder b;
  KVOSpecFeature *pad, *point;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  KVOBaseUnknown_WR weak;
};
}  // namespace

TEST_F(EditComponentTest, StartsByItselfAndGoesOnceItRan) {
  Start(pad);
  EXPECT_EQ("Point.1", Selection()) << "nothing before the next idle moment";
  EXPECT_EQ(nullptr, Edition());
  app.RunIdle();
  EXPECT_TRUE(weak.IsNull());
  EXPECT_NE(nullptr, Edition());
}

// What the selection, the editor's active path and the selector hold once the command ran.
TEST_F(EditComponentTest, SelectsTheFeatureOnItsPathAndStartsItsEditionWhenItHasOne) {
  struct Case {
    const char* name;
    KVOSpecFeature* EditComponentTest::*feature;
    const char* selection;
    const char* activePath;
    bool edited;
  };
  const Case cases[] = {
      {"a pad", &EditComponentTest::pad, "Pad.1", "Pad.1", true},
      {"a point has no edition", &EditComponentTest::point, "Point.1", "Part1", false},
      {"no feature has no path", nullptr, "", "Part1", false},
  };
  for (const Case& c : cases) {
    EditComponentTest& t = *this;
    editor->SetActivePath(KVOPathElement(Unk(b.Part())));
    Start(c.feature ? t.*c.feature : nullptr);
    app.RunIdle();
    EXPECT_TRUE(weak.IsNull()) << c.name;
    EXPECT_EQ(c.selection, Selection()) << c.name;
    EXPECT_EQ(c.activePath, Leaf(editor->GetActivePath())) << c.name;
    KVOEditCommand* edition = Edition();
    ASSERT_EQ(c.edited, edition != nullptr) << c.name;
    if (!edition) continue;
    EXPECT_EQ(Unk(pad), edition->GetPath().GetLeafElement()->GetImpl(0));
    EXPECT_EQ("Pad.1", Leaf(editor->GetUIActiveObject()));
    // The edition hands the activation back as it ends.
    EXPECT_EQ(1, edition->IsDeactivatedOnEnd());
    ASSERT_EQ(S_OK, edition->End());
    EXPECT_EQ("Part1", Leaf(editor->GetUIActiveObject())) << c.name;
  }
}

TEST_F(EditComponentTest, WithoutACurrentEditorItOnlyGoes) {
  KVOFrmEditor::SetCurrentEditor(nullptr);
  Start(pad);
  app.RunIdle();
  EXPECT_TRUE(weak.IsNull());
  EXPECT_EQ(nullptr, Edition());
  EXPECT_EQ("Point.1", Selection());
}
