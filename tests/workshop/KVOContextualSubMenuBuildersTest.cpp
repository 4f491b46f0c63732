// The item builders that sub-menus of this library and of others share: each builds its one starter,
// linked after the item given, only under its condition; the edit-component builder gives its header
// the object and leaves nothing behind when there is no header.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "KVOApplication.h"
#include "KVOCSO.h"
#include "KVOCke.h"
#include "KVOCmdSeparator.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOICkeParm.h"
#include "KVOIEditComponent.h"
#include "KVOIVisuGroupManage.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOPathElement.h"
#include "KVOPrtEditComponentHeader.h"
#include "KVOUILevelManager.h"
#include "KVOUdfComparisonWindow.h"
#include "KVOZOLTContextualSubMenu.h"

namespace {
// The cast goes through KVOISpecObject, and a null feature stays null. Pointers made this way are
// compared by identity at the end of the file, so keep to one route.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// Another library's sub-menu, built of the shared builders.
class Builders : public KVOZOLTContextualSubMenu {
  KVO_DECLARE_CLASS
 public:
  using Builder = KVOCmdAccess* (KVOZOLTContextualSubMenu::*)(KVOCmdAccess*);
  // Runs one builder after the item given.
  KVOCmdAccess* Build(Builder builder, KVOCmdAccess* after) { return (this->*builder)(after); }
  // These functions hand the tests pointers to the library's builders. Naming the members through
  // Builders works for protected ones too, which a test could not name from outside. The pointers
  // still have the base class type, so one Builder type fits them.
  static Builder ActiveInactive() { return &Builders::AddActiveInactiveItem; }
  static Builder Isolate() { return &Builders::AddIsolateItem; }
  static Builder UpdateLink() { return &Builders::AddUpdateLinkItem; }
  static Builder LockParam() { return &Builders::AddLockParamItem; }
  static Builder EquivalentDimensions() { return &Builders::AddEditEquivalentDimensions; }
  static Builder EditFormula() { return &Builders::AddEditFormulaItem; }
  static Builder RenameParm() { return &Builders::AddRenameParmItem; }
  static Builder EditParm() { return &Builders::AddEditParmItem; }
  static Builder EditComponent() { return &Builders::AddEditComponentItems; }
  static Builder Reorder() { return &Builders::AddReorderItem; }
  static Builder ChangeBody() { return &Builders::AddChangeBodyItem; }
  static Builder FeatureStructure() { return &Builders::AddFeatureStructureCmpEditItem; }
};
// Run asks an object for this extension and uses the result without a check. An object passed to
// Run therefore has to be of a type that answers it.
KVO_IMPLEMENT_EXTENSION(Builders, DataExtension, KVOZOLTContextualSubMenu, "MechanicalElement",
                        "MechanicalSet")

// Another library's editable components: the members of a visualisation group.
class GroupComponents : public KVOIEditComponent {
  KVO_DECLARE_CLASS
 public:
  // The list comes straight from the group's own interface on the same object. An empty group is
  // an object with components to ask for but none to give, which the last test treats apart from a
  // pad.
  KVOListValKVOBaseUnknown_var* GetComponents() override {
    return KVOIVisuGroupManage_var(GetImpl(0))->GetGroupChildren();
  }
};
// Only the visualisation group type is tied to the class, so a pad does not become editable by it.
KVO_IMPLEMENT_EXTENSION(GroupComponents, CodeExtension, KVOBaseUnknown, "MechanicalVisuSet")
KVO_BOA(KVOIEditComponent, GroupComponents)

struct SubMenuBuilders : ::testing::Test {
  // The members are already built when this body runs, so the editor and the part exist. The part
  // becomes the active object before a builder is tried.
  SubMenuBuilders() {
    KVOFrmEditor::SetCurrentEditor(editor.get());
    KVOPathElement path;
    path.AddChildElement(Unk(b.Part()));
    editor->SetUIActiveObject(path);
  }
  // These values are shared by the whole process. The body of the destructor runs before the
  // members go, so the editor is no longer the current one when its handle lets it go.
  ~SubMenuBuilders() override {
    KVOCkeVersion12 = 1;
    KVOUILevelManager::Reset();
    KVOFrmLayout::SetCurrentLayout(nullptr);
    KVOFrmEditor::SetCurrentEditor(nullptr);
  }
  // The name of what the builder makes on the object ("" for nothing), which must be linked after the
  // item given and end the chain.
  std::string Run(Builders::Builder builder, KVOSpecFeature* object) {
    auto* menu = static_cast<Builders*>(Unk(object)->GetExtension(Builders::MetaObject(), true));
    // The separator plays the item given to the builder. Its deleter releases the whole chain, so
    // an item linked after it goes with it and the runs do not add up.
    const std::unique_ptr<KVOCmdAccess, void (*)(KVOCmdAccess*)> before(new KVOCmdSeparator("Separator0", 2),
                                                                        &KVOCmdAccess::ReleaseChain);
    // The count is taken after the separator is made, so only the builder can change it. It must
    // grow by one with an item and by nothing without; a starter made and then forgotten would
    // show here.
    const long live = KVOCmdAccess::LiveCount();
    KVOCmdAccess* item = menu->Build(builder, before.get());
    // This holds for the empty case too: without an item both sides are null, so the separator
    // must have no follower.
    EXPECT_EQ(item, before->GetNext()) << "linked after the item given";
    EXPECT_EQ(live + (item ? 1 : 0), KVOCmdAccess::LiveCount()) << "nothing made but the item";
    if (!item) return "";
    EXPECT_EQ(nullptr, item->GetNext());
    // The item has to carry the same number 2 that the separator was built with.
    EXPECT_EQ(2, item->GetPersistence());
    return item->GetName().str();
  }
  // Each call adds a path to the selection and keeps the earlier ones. Two calls in a row
  // therefore set which object was selected first.
  void SelectPath(std::initializer_list<KVOSpecFeature*> features) {
    KVOClassHandle<KVOPathElement> path(new KVOPathElement);
    for (KVOSpecFeature* f : features) path->AddChildElement(Unk(f));
    editor->GetCSO()->AddElement(path.get());
  }

  KVOApplication app;
  // The order of the members matters, as they are initialised from top to bottom: the editor needs
  // the document of the builder, and the pad needs the sketch.
  KVOPartBuilder b;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  // The last argument makes this set an ordered one, while Geometrical Set.1 is plain. Reorder
  // works only in the ordered set and ChangeBody only in the plain one, so a point is needed in
  // each.
  KVOSpecFeature* ordered = b.Set("Geometrical Set.2", true);
  KVOSpecFeature* orderedPoint = b.Point(ordered, "Point.2", 0, 0, 0);
  KVOSpecFeature* import = b.Add(set, "MechanicalImport", "Import.1");
  KVOSpecFeature* length = b.Parameter("Length1", 20.0);
  KVOSpecFeature* count = b.Parameter("Count1", 3, "IntegerParameter");
};
}  // namespace

TEST_F(SubMenuBuilders, EachBuilderMakesItsItemOnlyUnderItsCondition) {
  struct Case {
    const char* name;
    Builders::Builder builder;
    // A function instead of a pointer, so that a case can change the model just before its run.
    // With plain values the changes would all take place while the table is built.
    std::function<KVOSpecFeature*()> object;
    std::string expected;
  };
  KVOSpecFeature* body2 = b.Body("Body.2");
  KVOSpecFeature* add = b.Boolean(b.MainBody(), "Add", "Add.1", body2);
  const Case cases[] = {
      {"an active feature", Builders::ActiveInactive(), [&] { return pad; }, "PrtInactive"},
      {"a deactivated feature", Builders::ActiveInactive(),
       [&] {
         // The pad stays inactive for the rows that follow. The row for an active feature must
         // come before this one, and the later rows for the pad expect their items in spite of it.
         KVOMfModel::SetActivity(pad, false);
         return pad;
       },
       "PrtActive"},
      {"a body has no activity", Builders::ActiveInactive(), [&] { return b.MainBody(); }, ""},
      {"an import whose link was cut", Builders::Isolate(), [&] { return import; }, "Isolate"},
      {"a pad is no import", Builders::Isolate(), [&] { return pad; }, ""},
      {"an import", Builders::UpdateLink(), [&] { return import; }, "UpdateLink"},
      {"a point is no import", Builders::UpdateLink(), [&] { return point; }, ""},
      {"a pad", Builders::EditParm(), [&] { return pad; }, "EditParmFeature"},
      {"a boolean operation", Builders::EditParm(), [&] { return add; }, ""},
      {"in a body", Builders::Reorder(), [&] { return pad; }, "ReorderFeature"},
      {"in an ordered set", Builders::Reorder(), [&] { return orderedPoint; }, "ReorderFeature"},
      {"in a plain set", Builders::Reorder(), [&] { return point; }, ""},
      {"directly under the part", Builders::Reorder(), [&] { return length; }, ""},
      {"a point of a plain set", Builders::ChangeBody(), [&] { return point; }, "KVOTrevelChangeBody"},
      {"a point of an ordered set", Builders::ChangeBody(), [&] { return orderedPoint; }, ""},
      {"a body is no shape", Builders::ChangeBody(), [&] { return body2; }, ""},
      {"comparison off", Builders::FeatureStructure(), [&] { return pad; }, ""},
      {"comparison on, no comparison window", Builders::FeatureStructure(),
       [&] {
         // The level stays on after this row, which is why the row with comparison off comes
         // before it. The fixture resets the levels at the end.
         KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_PART_COMPARISON, true);
         return pad;
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, Run(c.builder, c.object()));
  }
}

TEST_F(SubMenuBuilders, TheFeatureStructureItemNeedsTheComparisonLevelAndAComparisonWindow) {
  KVOClassHandle<KVOFrmLayout> layout(new KVOFrmLayout);
  KVOFrmLayout::SetCurrentLayout(layout.get());
  auto* window = new KVOUdfComparisonWindow("Compare", editor.get(), Unk(b.Part()), Unk(b.Part()));
  layout->AddWindow(window);
  // The window must be the current one of the current layout. With that in place, the first check
  // lacks only the level, the reverse of the last row in the table above, which has the level and
  // no window.
  layout->SetCurrentWindow(window);
  EXPECT_EQ("", Run(Builders::FeatureStructure(), pad)) << "level off";
  KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_PART_COMPARISON, true);
  EXPECT_EQ("KVOUdfFeatStructForCompOneShotHdr", Run(Builders::FeatureStructure(), pad));
}

TEST_F(SubMenuBuilders, TheParameterItemsFollowTheParameterSelectedFirst) {
  struct Case {
    const char* name;
    // Sets the selection and the state for one case, starting from an empty selection, an unlocked
    // length and a version value of 1.
    std::function<void()> arrange;
    std::vector<std::string> expected;  // lock, equivalent dimensions, formula, rename
  };
  const Case cases[] = {
      {"nothing selected", [] {}, {"", "", "", ""}},
      {"a pad selected",
       [&] {
         SelectPath({b.Part(), b.MainBody(), pad});
       },
       {"", "", "", ""}},
      {"a length",
       [&] {
         SelectPath({b.Part(), length});
       },
       {"LockCstParam", "EditEquivalentDimensions", "EditFormula", "RenameParm"}},
      {"a locked length",
       [&] {
         KVOICkeParm_var(Unk(length))->SetLocked(KVOCke::True);
         SelectPath({b.Part(), length});
       },
       {"UnLockCstParam", "EditEquivalentDimensions", "EditFormula", "RenameParm"}},
      {"a length without the locked parameters of knowledge",
       [&] {
         KVOCkeVersion12 = 0;
         SelectPath({b.Part(), length});
       },
       {"", "EditEquivalentDimensions", "EditFormula", "RenameParm"}},
      {"an integer, then a length",
       [&] {
         // The integer is selected first and decides, so the length after it brings back neither
         // the lock, the equivalent dimensions nor the formula. Renaming is offered for both
         // kinds.
         SelectPath({b.Part(), count});
         SelectPath({b.Part(), length});
       },
       {"", "", "", "RenameParm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset has to come before the arrangement, since cases lock the length or change the
    // version value and would pass that on.
    editor->GetCSO()->Empty();
    KVOICkeParm_var(Unk(length))->SetLocked(KVOCke::False);
    KVOCkeVersion12 = 1;
    c.arrange();
    // A braced list is evaluated from left to right, so the names line up with the expected ones.
    // The object is the pad each time: the items must follow the selection and not the object the
    // menu belongs to.
    const std::vector<std::string> made{Run(Builders::LockParam(), pad),
                                        Run(Builders::EquivalentDimensions(), pad),
                                        Run(Builders::EditFormula(), pad), Run(Builders::RenameParm(), pad)};
    EXPECT_EQ(c.expected, made);
  }
}

TEST_F(SubMenuBuilders, TheEditComponentItemGivesItsHeaderTheObject) {
  KVOSpecFeature* group = b.Add(b.Part(), "MechanicalVisuSet", "Group.1");
  KVOSpecFeature* empty = b.Add(b.Part(), "MechanicalVisuSet", "Group.2");
  // One point gives Group.1 something to edit. Group.2 stays empty for the check of an empty list.
  b.Point(group, "Point.3", 1, 0, 0);
  EXPECT_EQ("", Run(Builders::EditComponent(), pad)) << "no components to edit";
  // This must be asked before the header is made below. Run also checks the number of live
  // starters, so an item built and then dropped for want of a header would be noticed.
  EXPECT_EQ("", Run(Builders::EditComponent(), group)) << "no header: nothing is left behind";

  KVOClassHandle<KVOPrtEditComponentHeader> header(
      new KVOPrtEditComponentHeader("EditComponent", "KVOHalvorn", "None", nullptr));
  EXPECT_EQ("", Run(Builders::EditComponent(), empty)) << "an empty list";
  // The empty group must not have reached the header. Checking it before the next run matters,
  // because that run sets the object.
  EXPECT_FALSE(header->GetObject());
  EXPECT_EQ("EditComponent", Run(Builders::EditComponent(), group));
  EXPECT_EQ(Unk(group), header->GetObject().get());
}
