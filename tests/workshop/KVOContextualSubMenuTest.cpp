// The contextual sub-menus of parts, bodies, sets and geometry: the exact chain each object offers,
// rebuilt at every request with the chain before released, every starter naming a header of the
// workbench; the precondition that offers them only inside the UI-active part.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "KVOApplication.h"
#include "KVOCmdSeparator.h"
#include "KVOCmdStarter.h"
#include "KVOFrmEditor.h"
#include "KVOIContextualSubMenu.h"
#include "KVOIShapeFeatureProperties.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOPathElement.h"
#include "KVOSpecContainer.h"
#include "KVOSubMenuPreconditions.h"
#include "KVOTestEnvironment.h"
#include "KVOUILevelManager.h"
#include "KVOZOLTContextualSubMenu.h"

namespace {
// A null feature stays null through both conversions, so a lookup that finds nothing has to be
// stopped before it gets here.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The identifiers of the workbench's command headers, as the table kept beside these tests lists them.
const std::set<std::string>& HeaderIds() {
  // The file is read once, on the first call, and the set then serves all cases. If the file
  // cannot be opened the set stays empty, and every starter then fails its header check instead of
  // passing unnoticed.
  static const std::set<std::string> ids = [] {
    std::set<std::string> names;
    std::ifstream in(KVOTestSourceDir() + "/tests/workshop/PartWorkbenchHeaders.txt");
    // Only the text before the first " | " is kept, so "Foo | Bar" gives "Foo". A line without
    // that mark is kept whole, because substr then receives npos as its length.
    for (std::string line; std::getline(in, line);) names.insert(line.substr(0, line.find(" | ")));
    return names;
  }();
  return ids;
}

// A part UI-active in the current editor.
struct ActivePart {
  // The members are already built when this body runs, so the editor exists before it becomes the
  // current one. The path given to it holds the part alone, which is enough for the objects below
  // the part to count as inside it.
  ActivePart() {
    KVOFrmEditor::SetCurrentEditor(editor.get());
    KVOPathElement path;
    path.AddChildElement(Unk(b.Part()));
    editor->SetUIActiveObject(path);
  }
  // This body runs before the members are destroyed, so the current editor is cleared while the
  // editor still exists. The reset keeps a switch turned on by one case from adding items to the
  // chains of the next.
  ~ActivePart() {
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOUILevelManager::Reset();
  }
  // A copy would clear the current editor and reset the switches when it died, while the first
  // object was still in use.
  ActivePart(const ActivePart&) = delete;
  ActivePart& operator=(const ActivePart&) = delete;

  // The builder must stay declared ahead of the editor: the editor's initializer takes the
  // builder's document, and members are destroyed in reverse, so the editor handle goes first.
  KVOPartBuilder b;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
};

// The item names of a chain, checking on the way that each item is what its name says and is built
// to be rebuilt (persistence 2).
std::vector<std::string> Names(KVOCmdAccess* first) {
  // A null chain gives an empty list. The checks on the way are EXPECTs, so one bad item is
  // reported under its name and the walk still returns the whole chain for comparison.
  std::vector<std::string> names;
  for (KVOCmdAccess* item = first; item; item = item->GetNext()) {
    const std::string name = item->GetName().str();
    names.push_back(name);
    EXPECT_EQ(2, item->GetPersistence()) << name;
    if (name.rfind("Separator", 0) == 0) {
      EXPECT_NE(nullptr, dynamic_cast<KVOCmdSeparator*>(item)) << name;
      // "Separator" has nine letters, so the name must be exactly one digit longer: "Separator4"
      // passes with '4' at index 9, "Separator" and "Separator12" fail. The length is tested
      // first, which keeps the index in range.
      EXPECT_TRUE(name.size() == 10 && name[9] >= '0' && name[9] <= '5') << name;
    } else {
      auto* starter = dynamic_cast<KVOCmdStarter*>(item);
      EXPECT_TRUE(starter && name == starter->GetCommand().str()) << name << " starts its own header";
      EXPECT_TRUE(HeaderIds().count(name)) << name << " is no header of the workbench";
    }
  }
  return names;
}

using Chain = std::vector<std::string>;
// Bodies and sets share this run, geometry does not. It brings a Separator2 of its own, so a body
// that also offers BoolRemoveLump has two items of that name in one chain; names are therefore not
// unique keys.
const Chain kShowHide{"KVOZukShowCompoHdr", "KVOZukHideCompoHdr", "Separator2", "PrtResetProp"};
const Chain kBooleans{"BoolAssemble", "BoolAdd", "BoolRemove", "BoolIntersect", "BoolTrim"};
// The parts are laid end to end in the order given. For the main body, edit, kShowHide and output
// give 2 + 4 + 2 = 8 items.
Chain Join(std::initializer_list<Chain> parts) {
  Chain all;
  for (const Chain& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
}  // namespace

TEST(KVOContextualSubMenu, EachObjectOffersItsExactChainRebuiltAtEveryRequest) {
  KVOApplication app;
  struct Case {
    const char* name;
    // Builds the object to ask about inside a fresh part, and may also turn on a switch or declare
    // a view that the expected chain depends on.
    std::function<KVOSpecFeature*(KVOPartBuilder&)> make;
    Chain expected;
  };
  // Bodies begin with this pair and end with the output pair; plain sets take the first pair only,
  // and ordered sets take neither.
  const Chain edit{"PrtEditFeature", "Separator0"};
  const Chain output{"Separator4", "CreateTROutputHdr"};
  const Case cases[] = {
      {"the main body", [](KVOPartBuilder& b) { return b.MainBody(); }, Join({edit, kShowHide, output})},
      {"the main body with a representative",
       [](KVOPartBuilder& b) {
         // The solid is the only difference from the case before, and it alone brings in
         // BoolRemoveLump with its separator, making ten items out of eight.
         b.Add(b.MainBody(), "Solid", "Solid.1");
         return b.MainBody();
       },
       Join({edit, {"BoolRemoveLump", "Separator2"}, kShowHide, output})},
      {"the main body of a workbench that declared a view",
       [](KVOPartBuilder& b) {
         KVOMfViewDefs::DeclareView(KVOUnicodeString(MfUnfoldedView));
         return b.MainBody();
       },
       Join({edit, kShowHide, {"ZukViews", "ZukAddView"}, output})},
      {"a second body", [](KVOPartBuilder& b) { return b.Body("Body.2"); },
       Join({edit, kBooleans, {"Separator2"}, kShowHide, {"ZukChangePartBody"}, output})},
      {"a second body with a representative",
       [](KVOPartBuilder& b) {
         KVOSpecFeature* body = b.Body("Body.2");
         b.Add(body, "Solid", "Solid.2");
         return body;
       },
       Join({edit, kBooleans, {"BoolRemoveLump", "Separator2"}, kShowHide, {"ZukChangePartBody"}, output})},
      {"a body that removes material",
       [](KVOPartBuilder& b) {
         KVOSpecFeature* body = b.Body("Body.2");
         b.Add(body, "Solid", "Solid.2");
         // Compared with the same body and solid above, the polarity takes away just
         // ZukChangePartBody; the boolean commands stay.
         body->SetStringAttr("Polarity", PrtRemove);
         return body;
       },
       Join({edit, kBooleans, {"BoolRemoveLump", "Separator2"}, kShowHide, output})},
      {"a body operated by a boolean",
       [](KVOPartBuilder& b) {
         KVOSpecFeature* body = b.Body("Body.2");
         b.Boolean(b.MainBody(), "Add", "Add.1", body);
         return body;
       },
       Join({edit, kShowHide, output})},
      {"a body a boolean points to",
       [](KVOPartBuilder& b) {
         KVOSpecFeature* body = b.Body("Body.2");
         // No body is handed to a boolean operation here; the Operand attribute alone links the
         // two. That is enough to drop the boolean commands and ZukChangePartBody, leaving the
         // chain of a bare main body.
         b.Add(b.MainBody(), "Remove", "Remove.1")->SetFeatureAttr("Operand", body);
         return body;
       },
       Join({edit, kShowHide, output})},
      {"an ordered body inside a body",
       [](KVOPartBuilder& b) { return b.Add(b.MainBody(), "MechanicalTool", "Body.3"); },
       Join({edit, kBooleans, {"Separator2"}, kShowHide, {"Separator3", "ReorderFeature"}, output})},
      {"an ordered set", [](KVOPartBuilder& b) { return b.Set("Geometrical Set.1", true); },
       Join({{"PrtActiveComponents", "PrtInactiveComponents", "KVOTrevelAutoSortBody",
              "KVOZukReorderChildrenHdr", "Separator1"},
             kShowHide,
             {"Separator3", "KVOZukConvertToOpenBody", "Separator3", "ReorderFeature"}})},
      {"an ordered set inside a set",
       [](KVOPartBuilder& b) { return b.Set("Geometrical Set.2", true, b.Set("Geometrical Set.1", false)); },
       Join({{"PrtActiveComponents", "PrtInactiveComponents", "KVOTrevelAutoSortBody",
              "KVOZukReorderChildrenHdr", "KVOZukEditShapeBody", "Separator1"},
             kShowHide,
             {"Separator3", "ReorderFeature"}})},
      {"a plain set", [](KVOPartBuilder& b) { return b.Set("Geometrical Set.1", false); },
       Join({edit,
             {"PrtActiveComponents", "PrtInactiveComponents", "KVOTrevelChangeBody", "KVOTrevelAutoSortBody",
              "KVOZukReorderChildrenHdr", "KVOTrevelVisuGroupCollapse", "KVOTrevelVisuGroupEdit",
              "Separator1"},
             kShowHide})},
      {"a plain set inside a set, its groups expanded, with the conversion switch on",
       [](KVOPartBuilder& b) {
         // The switch is on, yet no conversion command is expected, because this set lies inside
         // another set. The next case has the same switch with a set made without a father set,
         // and there the command appears.
         KVOUILevelManager::SetActive(KVOUILevelManager::Level::CustomerConversion, true);
         KVOSpecFeature* set = b.Set("Geometrical Set.2", false, b.Set("Geometrical Set.1", false));
         set->SetIntegerAttr("GroupsExpanded", 1);
         return set;
       },
       Join({edit,
             {"PrtActiveComponents", "PrtInactiveComponents", "KVOTrevelChangeBody", "KVOTrevelAutoSortBody",
              "KVOZukReorderChildrenHdr", "KVOTrevelRemoveBody", "KVOTrevelVisuGroupExpand",
              "KVOTrevelVisuGroupEdit", "Separator1"},
             kShowHide})},
      {"a plain set with the conversion switch on",
       [](KVOPartBuilder& b) {
         KVOUILevelManager::SetActive(KVOUILevelManager::Level::CustomerConversion, true);
         return b.Set("Geometrical Set.1", false);
       },
       Join({edit,
             {"PrtActiveComponents", "PrtInactiveComponents", "KVOTrevelChangeBody", "KVOTrevelAutoSortBody",
              "KVOZukReorderChildrenHdr", "KVOTrevelVisuGroupCollapse", "KVOTrevelVisuGroupEdit",
              "Separator1"},
             kShowHide,
             {"Separator3", "KVOZukConvertToShapeBody"}})},
      {"the private set of external references",
       [](KVOPartBuilder& b) {
         for (KVOSpecFeature* c : b.Part()->GetChildren())
           if (c->GetAlias() == KVOUnicodeString("External References")) return c;
         // The cast is needed for the lambda to compile: both returns must have the same type, and
         // a bare nullptr would not. The null result is caught by the assertion in the loop.
         return static_cast<KVOSpecFeature*>(nullptr);
       },
       Join({{"PrtActiveComponents", "PrtInactiveComponents", "KVOTrevelChangeBody", "Separator1"},
             kShowHide})},
      {"an imported element whose link was cut",
       [](KVOPartBuilder& b) {
         return b.Add(b.Set("Geometrical Set.1", false), "MechanicalImport", "Import.1");
       },
       {"PrtInactive", "Isolate"}},
      {"an imported element linked to its source",
       [](KVOPartBuilder& b) {
         KVOSpecFeature* import = b.Add(b.Set("Geometrical Set.1", false), "MechanicalImport", "Import.1");
         import->SetStringAttr("SourceName", "Other.KVOPart");
         // The source name is all that separates this import from the one before. With it
         // PrtInactive gives way to UpdateLink, and KVOZukImportPosition is added.
         return import;
       },
       {"UpdateLink", "Isolate", "KVOZukImportPosition"}},
      {"a plain point",
       [](KVOPartBuilder& b) { return b.Point(b.Set("Geometrical Set.1", false), "Point.1", 0, 0, 0); },
       {"PrtResetProp"}},
      {"the part", [](KVOPartBuilder& b) { return b.Part(); }, {"UpdateAllLink", "KVOZukReorderChildrenHdr"}},
      {"the part with the conversion switch on",
       [](KVOPartBuilder& b) {
         KVOUILevelManager::SetActive(KVOUILevelManager::Level::CustomerConversion, true);
         return b.Part();
       },
       {"UpdateAllLink", "KVOZukReorderChildrenHdr", "KVOZukConvertToShapeBody",
        "KVOGuiConvertOldContextualFeatHdr"}},
      {"a mechanical set",
       [](KVOPartBuilder& b) { return b.Add(b.Part(), "ToolBox", "ToolBox.1"); },
       {"KVOZukReorderChildrenHdr", "ReorderFeature"}},
      {"an element",
       [](KVOPartBuilder& b) { return b.Add(b.MainBody(), "Solid", "Solid.1"); },
       {"ReorderFeature"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew in each round, so no case sees the objects, editor or switches of another.
    ActivePart part;
    KVOSpecFeature* object = c.make(part.b);
    // A failure here leaves the whole test, not just the round, so the remaining cases do not run.
    ASSERT_NE(nullptr, object);
    // Counted after the object is built, so that the difference below is due to the request alone.
    const long before = KVOCmdAccess::LiveCount();
    EXPECT_EQ(c.expected, Names(KVOSubMenuPreconditions::GetOfferedSubMenu(Unk(object))));
    const long afterFirst = KVOCmdAccess::LiveCount();
    // One live command for each item: the main body's eight names must raise the count by exactly
    // eight. A command made but left out of the chain would show up here.
    EXPECT_EQ(static_cast<long>(c.expected.size()), afterFirst - before);
    EXPECT_EQ(c.expected, Names(KVOSubMenuPreconditions::GetOfferedSubMenu(Unk(object)))) << "asked again";
    // If the old chain were kept, the main body would stand at sixteen commands over the start
    // instead of eight.
    EXPECT_EQ(afterFirst, KVOCmdAccess::LiveCount()) << "the first chain is released by the second request";
    // A declared view is not tied to the part, so it is withdrawn after each case, including those
    // that declared none. Left in place, it could put ZukViews and ZukAddView into the bodies that
    // follow.
    KVOMfViewDefs::WithdrawView(KVOUnicodeString(MfUnfoldedView));
  }
}

TEST(KVOContextualSubMenu, TheLastChainGoesWithItsObject) {
  KVOApplication app;
  const long before = KVOCmdAccess::LiveCount();
  {
    ActivePart part;
    // Declared after the part, so the handle lets go first and the object goes with the part at
    // the closing brace. The test never releases the chain itself; the count below must still fall
    // back to where it began.
    KVOIContextualSubMenu_var menu(Unk(part.b.MainBody()));
    ASSERT_TRUE(menu);
    ASSERT_NE(nullptr, menu->GetContextualSubMenu());
    EXPECT_LT(before, KVOCmdAccess::LiveCount());
  }
  EXPECT_EQ(before, KVOCmdAccess::LiveCount());
}

TEST(KVOContextualSubMenu, ABodyWithoutAFatherOffersNothing) {
  KVOApplication app;
  ActivePart part;
  // Created straight in the container, so no father is given to it, unlike the bodies the builder
  // adds.
  KVOSpecFeature* loose = part.b.Part()->GetContainer()->CreateFeature("MechanicalTool", "Loose");
  ASSERT_NE(nullptr, loose);
  KVOIContextualSubMenu_var menu(Unk(loose));
  // The interface is still there; only its answer is empty. It is asked directly rather than
  // through the precondition, so the null comes from the menu itself.
  ASSERT_TRUE(menu);
  const long before = KVOCmdAccess::LiveCount();
  EXPECT_EQ(nullptr, menu->GetContextualSubMenu());
  // An unchanged count shows that no commands were built and then left behind on the way to the
  // null answer.
  EXPECT_EQ(before, KVOCmdAccess::LiveCount());
}

TEST(KVOContextualSubMenu, OnlyTheObjectsOfTheUIActivePartAreOffered) {
  KVOApplication app;
  ActivePart part;
  // A second complete part that no editor shows; the editor of the first stays current throughout.
  KVOPartBuilder other;
  KVOBaseUnknown* body = Unk(part.b.MainBody());
  EXPECT_EQ(1, KVOZOLTContextualSubMenu::IsInUIActive(Unk(part.b.Part())));
  EXPECT_EQ(1, KVOZOLTContextualSubMenu::IsInUIActive(body));
  EXPECT_EQ(0, KVOZOLTContextualSubMenu::IsInUIActive(Unk(other.Part())));
  EXPECT_EQ(0, KVOZOLTContextualSubMenu::IsInUIActive(Unk(other.MainBody())));
  // The same kind of object in the active part offers a full chain, so the refusal comes from
  // where the body lies and not from what it is.
  EXPECT_EQ(nullptr, KVOSubMenuPreconditions::GetOfferedSubMenu(Unk(other.MainBody())));
  EXPECT_EQ(0, KVOZOLTContextualSubMenu::IsInUIActive(part.b.Document())) << "no feature";

  // An empty path replaces the one holding the part, while the editor stays current. The next step
  // then removes the editor too, so the two reasons for a zero are tested apart.
  part.editor->SetUIActiveObject(KVOPathElement());
  EXPECT_EQ(0, KVOZOLTContextualSubMenu::IsInUIActive(body)) << "nothing UI-active";
  KVOFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(0, KVOZOLTContextualSubMenu::IsInUIActive(body)) << "no editor";
}
