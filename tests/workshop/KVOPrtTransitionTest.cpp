// The part workbench's transition as the frame asks it when the user switches between the product and
// the part workbench, on an assembly whose product holds one part: what becomes UI-active, when a part
// is made, and when the user is asked for its number; and the part workshop's custom interface.
#include <gtest/gtest.h>

#include <string>

#include "KVOAssemblyFixture.h"
#include "KVOIWorkbenchTransition.h"
#include "KVOIWorkshopCustomInterface.h"
#include "KVOObject.h"
#include "PrdAddNewPart.h"

namespace {
// The assembly holds the product of one part, "Gear".
struct Assembly : KVOAssemblyFixture {
  // The base fixture is built first, so the assembly is there to receive the part. If the part
  // cannot be made, gear and gearPart are both null, which the table test asserts against before
  // it uses them.
  Assembly() {
    gear = KVOSpecFeature::From(PrdAddNewPart(Obj(assembly), nullptr, "Gear").get());
    gearPart = gear ? gear->GetFeatureAttr("ShapeRep") : nullptr;
  }
  // The set takes pointers, so each path is copied into an object of its own before it is added.
  void Select(std::initializer_list<KVOPathElement> paths) {
    for (const KVOPathElement& p : paths) {
      KVOClassHandle<KVOPathElement> selected(new KVOPathElement(p));
      editor->GetCSO()->AddElement(selected.get());
    }
  }
  // The user leaves one workbench for another; the transition's activation runs at the next idle moment.
  int Switch(const char* from, const char* to) {
    EXPECT_EQ(S_OK, frame->LoadWorkshop(from));
    int handled = -1;
    std::string transition;
    EXPECT_EQ(S_OK, frame->SwitchWorkbench(to, handled, transition));
    EXPECT_EQ("PrtWks_trans", transition);
    app.RunIdle();
    return handled;
  }

  KVOSpecFeature* gear;
  KVOSpecFeature* gearPart;
};
}  // namespace

TEST(KVOPrtTransition, ThePartWorkbenchActivatesThePartOrTheProductItComesFromOrLeavesItToTheFrame) {
  enum Selection { Nothing, TheAssembly, TwoProducts, ThePart, ThePartsProduct };
  enum Active { NoneActive, PartUnderProduct, PartAlone };
  // handled is 1 when the part transition did the work and 0 when it left the switch to the base
  // transition. A non-zero identType means that part numbers are asked for.
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    Active active;
    Selection selected;
    int identType;
    int handled;
    const char* activeAfter;  // the UI-active path once the idle moment passed
    int dialog;
    int productsUnderAssembly;
  };
  // The two rows on a selected product differ in identType alone. With 1 the dialog is shown and
  // no part exists yet, so the assembly still has one product and nothing is UI-active. With 0 the
  // part is made at once, numbered Part1, and the assembly has two.
  const Case cases[] = {
      {"to the products from a part under a product", "PrtWks", "PRDWorkshop", PartUnderProduct, Nothing, 0,
       1, "Assembly/Gear", 0, 1},
      {"to the products from a part no product holds", "PrtWks", "PRDWorkshop", PartAlone, Nothing, 0, 0,
       "Gear", 0, 1},
      {"from the products with nothing selected", "PRDWorkshop", "PrtWks", NoneActive, Nothing, 0, 0, "", 0,
       1},
      {"from the products with two selected", "PRDWorkshop", "PrtWks", NoneActive, TwoProducts, 0, 0, "", 0,
       1},
      {"from the products with a part selected", "PRDWorkshop", "PrtWks", NoneActive, ThePart, 1, 1,
       "Assembly/Gear/Gear", 0, 1},
      {"a product, where part numbers are asked for", "PRDWorkshop", "PrtWks", NoneActive, TheAssembly, 1, 1,
       "", 1, 1},
      {"a product, where they are not", "PRDWorkshop", "PrtWks", NoneActive, TheAssembly, 0, 1,
       "Assembly/Part1/Part1", 0, 2},
      {"the product of a part holds no other part", "PRDWorkshop", "PrtWks", NoneActive, ThePartsProduct, 0,
       0, "", 0, 1},
      {"from another workbench", KVOApplicationFrame::GeneralWorkshop, "PrtWks", NoneActive, TheAssembly, 0,
       0, "", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases may add products, so each one starts from a new assembly that holds only Gear.
    Assembly a;
    ASSERT_TRUE(a.gearPart);
    // A part under a product is told from a lone part by its path alone: assembly, product, part
    // against just the part.
    if (c.active == PartUnderProduct) a.editor->SetUIActiveObject(a.Path({a.assembly, a.gear, a.gearPart}));
    if (c.active == PartAlone) a.editor->SetUIActiveObject(a.Path({a.gearPart}));
    if (c.selected == TheAssembly || c.selected == TwoProducts) a.Select({a.Path({a.assembly})});
    // Adds to the assembly chosen on the line before, which makes two selected paths.
    if (c.selected == TwoProducts) a.Select({a.Path({a.assembly, a.gear})});
    if (c.selected == ThePart) a.Select({a.Path({a.assembly, a.gear, a.gearPart})});
    if (c.selected == ThePartsProduct) a.Select({a.Path({a.assembly, a.gear})});
    // Set before the switch, since the transition runs inside it.
    a.SetIdentType(c.identType);

    EXPECT_EQ(c.handled, a.Switch(c.from, c.to));
    // Either the part transition or the base one acts, never both: the base leaves one record
    // exactly when handled is 0.
    EXPECT_EQ(c.handled ? 0u : 1u, KVOExtIWorkbenchTransition::GetRecords().size()) << "the base transition";
    EXPECT_EQ(c.activeAfter, a.Text(a.editor->GetUIActiveObject()));
    // Dialog() may be null, so it is tested first; a dialog that exists but is hidden counts as
    // none.
    EXPECT_EQ(c.dialog, a.Dialog() && a.Dialog()->GetVisibility() == KVODialog::Shown ? 1 : 0);
    EXPECT_EQ(c.productsUnderAssembly, a.Products());
  }
}

TEST(KVOPrtTransition, WithoutAnEditorTheBaseTransitionRuns) {
  Assembly a;
  KVOFrmEditor::SetCurrentEditor(nullptr);
  // The transition is reached by name: an object of this name answers the interface, with no frame
  // involved.
  KVOBaseUnknown_var named(new KVOObject("PrtWks_trans"));
  KVOIWorkbenchTransition_var transition(named);
  ASSERT_TRUE(transition);
  // With no editor the switch counts as not handled, and both data strings reach the base
  // transition unchanged.
  EXPECT_EQ(0, transition->DoTransition("PRDWorkshop", "a", "PrtWks", "b"));
  ASSERT_EQ(1u, KVOExtIWorkbenchTransition::GetRecords().size());
  EXPECT_EQ("a", KVOExtIWorkbenchTransition::GetRecords()[0].fromData);
  EXPECT_EQ("b", KVOExtIWorkbenchTransition::GetRecords()[0].toData);
}

TEST(KVOPrtWorkshopCustomInterface, ThePartWorkshopOffersNoCustomisation) {
  // The same lookup by name as for the transition; the assertion below fails if nothing answers
  // the interface under it.
  KVOBaseUnknown_var named(new KVOObject("PrtWks_Custom"));
  KVOIWorkshopCustomInterface_var custom(named);
  ASSERT_TRUE(custom);
  EXPECT_EQ(0, custom->IsCustomizable());
}
