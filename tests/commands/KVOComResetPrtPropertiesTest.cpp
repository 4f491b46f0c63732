// The reset of graphic properties: what its panel names, the features it takes the properties from,
// with their children when asked (a choice kept from one run to the next), the refreshes it sends, and
// the owner of the properties of an element of an ordered set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplicationFrame.h"
#include "KVOCSO.h"
#include "KVOComResetPrtProperties.h"
#include "KVOCommandSelector.h"
#include "KVODlgCheckButton.h"
#include "KVODlgLabel.h"
#include "KVOFrmEditor.h"
#include "KVOIVisProperties.h"
#include "KVOInteractiveApplication.h"
#include "KVOMfModel.h"
#include "KVOPanelResetPrtProperties.h"
#include "KVOPartBuilder.h"
#include "KVOVisManager.h"
#include "KVOVisPropertyType.h"

namespace {
// Going through KVOISpecObject settles which base of the feature stands for it, so every call
// hands over the same one.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A geometrical set of two points and an ordered set of three surfaces, each on the one before, edited
// in the current editor of a frame. The points and the first surface are red.
struct Coloured {
  // Members are made in the order written here and destroyed in the reverse order. The features
  // need the builder b above them and the editor needs its document, so moving a member can break
  // the setup or the teardown.
  KVOInteractiveApplication app;
  KVOApplicationFrame frame;
  KVOClassHandle<KVOCommandSelector> selector;
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* point1 = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* point2 = b.Point(set, "Point.2", 10, 0, 0);
  KVOSpecFeature* ogs = b.Set("OGS.1", true);
  std::vector<KVOSpecFeature*> surfaces;
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};

  Coloured() {
    selector.Attach(new KVOCommandSelector);  // made with its creation reference
    for (int i = 1; i <= 3; ++i) {
      KVOSpecFeature* surface = b.Add(ogs, "HYXGeom", ("Surface." + std::to_string(i)).c_str());
      // The first surface has none before it. The others take their predecessor as main input,
      // which makes the chain from Surface.3 through Surface.2 to Surface.1 that the last test
      // relies on.
      if (!surfaces.empty()) KVOMfModel::SetMainInput(surface, surfaces.back());
      surfaces.push_back(surface);
    }
    b.SetCurrent(point2);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(selector.get());
    KVOFrmEditor::SetCurrentEditor(editor.get());
    editor->SetUIActiveObject(KVOPathElement(Unk(b.Part())));
    for (KVOSpecFeature* f : {point1, point2, surfaces[0]}) Paint(f);
    // Recording starts from an empty list once the scene is built, so Refreshed tells only of what
    // happens in the test itself.
    KVOVisManager::GetVisManager()->ClearDispatchRecords();
    KVOVisManager::GetVisManager()->RecordDispatches(true);
  }
  ~Coloured() {
    KVOVisManager::GetVisManager()->RecordDispatches(false);
    KVOVisManager::GetVisManager()->ClearDispatchRecords();
    // The option is static and outlives its panel, so it goes back to 0 here; the children test
    // expects to find it off.
    KVOPanelResetPrtProperties::SetChildrenOption(0);
    // Covers a test that ends with its panel still open. The destruction is only requested here
    // and takes place in RunIdle, which therefore runs while the editor and the selector are still
    // current.
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels()) panel->RequestDelayedDestruction();
    app.RunIdle();
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
  }

  // A failed ASSERT leaves only this function, not the test that called it, and it needs a
  // function that returns void.
  static void Paint(KVOSpecFeature* f) {
    KVOVisPropertiesValues red;
    red.SetColor(255, 0, 0, 0);
    ASSERT_EQ(S_OK, KVOIVisProperties_var(Unk(f))->SetPropertiesAtt(red, KVOVPColor, GeometryOf(f), 0, 0));
  }
  // Whether the feature's colour is its own (else it shows the standard one).
  static bool Painted(KVOSpecFeature* f) {
    KVOVisPropertiesValues values;
    return KVOIVisProperties_var(Unk(f))->GetPropertiesAtt(values, KVOVPColor, GeometryOf(f), 0, 0) == S_OK;
  }
  // Whatever is not a point counts as a mesh, the sets included. Paint and Painted both ask here,
  // so a colour is looked for under the type it was set with.
  static KVOVisGeomType GeometryOf(KVOSpecFeature* f) {
    return f->IsAKindOf("Point") ? KVOVPPoint : KVOVPMesh;
  }
  void Select(std::initializer_list<KVOSpecFeature*> features) {
    // Each call replaces the selection instead of adding to it.
    editor->GetCSO()->Empty();
    for (KVOSpecFeature* f : features) {
      KVOClassHandle<KVOPathElement> path(new KVOPathElement(Unk(f)));
      editor->GetCSO()->AddElement(path.get());
    }
  }
  // Runs the command as its header does, up to its panel.
  KVOPanelResetPrtProperties* Start() {
    // The command is not kept here: it gets going in the idle loop, and its panel is then looked
    // up by name. The answer is null when no such panel is open, which callers check before using
    // it.
    fctCreateKVOComResetPrtProperties(nullptr);
    app.RunIdle();
    return dynamic_cast<KVOPanelResetPrtProperties*>(KVODlgDialog::FindPanel("PanelResetPrtProperties"));
  }
  // The objects refreshed as attribute changes since the last call.
  std::vector<std::string> Refreshed() {
    std::vector<std::string> objects;
    // Only attribute changes are reported, but the records of every other kind are cleared with
    // them.
    for (const auto& r : KVOVisManager::GetVisManager()->GetDispatchRecords())
      if (r.notification == "KVOWoxModifyAttribute") objects.push_back(r.object);
    KVOVisManager::GetVisManager()->ClearDispatchRecords();
    return objects;
  }
};

std::string TitleOf(KVOPanelResetPrtProperties* panel) {
  // The label is found by its place, as the second child of the main frame, so a change to the
  // panel's layout has to be followed here. A null panel, or a child that is not a label, gives
  // "<no title>".
  auto* label = panel ? dynamic_cast<KVODlgLabel*>(panel->FindDialog("MainFrame")->GetChild(1)) : nullptr;
  return label ? label->GetTitle().str() : "<no title>";
}
using Names = std::vector<std::string>;
}  // namespace

TEST(KVOComResetPrtProperties, ThePanelNamesTheOnlyFeatureOrTheSelectedObjects) {
  struct Case {
    int selected;
    const char* title;
  };
  // The blank at the end of the second title belongs to it, since the titles are compared in full.
  const Case cases[] = {{1, "Reset graphic properties of Point.1"},
                        {2, "Reset graphic properties of selected objects "}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.selected);
    Coloured c;
    if (k.selected == 1)
      c.Select({c.point1});
    else
      c.Select({c.point1, c.point2});
    KVOPanelResetPrtProperties* panel = c.Start();
    ASSERT_TRUE(panel);
    EXPECT_EQ(KVODialog::Shown, panel->GetVisibility());
    EXPECT_EQ(k.title, TitleOf(panel));
    EXPECT_EQ(1, panel->PressCancel());
    c.app.RunIdle();
  }
}

TEST(KVOComResetPrtProperties, OKResetsTheSelectedFeaturesAndCancelOrClosingChangesNothing) {
  struct Case {
    const char* button;
    bool reset;
  };
  const Case cases[] = {{"OK", true}, {"Cancel", false}, {"Close", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.button);
    // Each button gets a new scene, because OK takes the colours away that the next case needs to
    // find.
    Coloured c;
    c.Select({c.point1, c.point2});
    KVOPanelResetPrtProperties* panel = c.Start();
    ASSERT_TRUE(panel);
    EXPECT_EQ(1, panel->PressButton(k.button));
    c.app.RunIdle();
    EXPECT_TRUE(KVODlgDialog::GetPanels().empty()) << "the panel goes with its command";
    EXPECT_EQ(!k.reset, Coloured::Painted(c.point1));
    EXPECT_EQ(!k.reset, Coloured::Painted(c.point2));
    EXPECT_TRUE(Coloured::Painted(c.surfaces[0])) << "not selected";
    // The refreshes follow the order of the selection, and a run that is not confirmed must send
    // none at all.
    EXPECT_EQ(k.reset ? Names({"Point.1", "Point.2"}) : Names(), c.Refreshed());
  }
}

TEST(KVOComResetPrtProperties, TheChildrenAreResetAndRefreshedOnlyWhenAskedAndTheChoiceIsKept) {
  Coloured c;
  // The set gets a colour of its own, so that it can be seen to lose it while the points inside
  // keep theirs.
  Coloured::Paint(c.set);
  c.Select({c.set});
  KVOPanelResetPrtProperties* first = c.Start();
  ASSERT_TRUE(first);
  auto* children = dynamic_cast<KVODlgCheckButton*>(first->FindDialog("Children"));
  ASSERT_TRUE(children);
  EXPECT_EQ(0, children->IsChecked()) << "off when the library is loaded";
  EXPECT_EQ(1, first->PressOK());
  c.app.RunIdle();
  EXPECT_FALSE(Coloured::Painted(c.set));
  EXPECT_TRUE(Coloured::Painted(c.point1));
  EXPECT_EQ(Names({"Geometrical Set.1"}), c.Refreshed());

  // The first run took the colour of the set, so it is painted again. The selection needs no
  // renewal, as Start leaves it alone.
  Coloured::Paint(c.set);
  KVOPanelResetPrtProperties* second = c.Start();
  ASSERT_TRUE(second);
  // Ticks the box the way a user would, before OK is pressed.
  ASSERT_EQ(S_OK, second->FindDialog("Children")->SetUserValue("on"));
  EXPECT_EQ(1, second->PressOK());
  c.app.RunIdle();
  EXPECT_FALSE(Coloured::Painted(c.set));
  EXPECT_FALSE(Coloured::Painted(c.point1));
  EXPECT_FALSE(Coloured::Painted(c.point2));
  // The set comes first and its children follow in their own order; Surface.1, which lies outside
  // it, is not named.
  EXPECT_EQ(Names({"Geometrical Set.1", "Point.1", "Point.2"}), c.Refreshed());

  KVOPanelResetPrtProperties* third = c.Start();
  ASSERT_TRUE(third);
  // This panel is a new one, so a ticked box shows that the choice is kept outside the panel that
  // made it.
  EXPECT_EQ(1, dynamic_cast<KVODlgCheckButton*>(third->FindDialog("Children"))->IsChecked());
  EXPECT_EQ(1, third->PressCancel());
}

TEST(KVOComResetPrtProperties, AnElementOfAnOrderedSetLosesThePropertiesOfItsOwner) {
  Coloured c;
  // Only the last surface is selected, and it was never painted. Its properties live at the start
  // of its chain of main inputs, so the reset takes the colour of Surface.1, while the refresh
  // names the selected Surface.3.
  c.Select({c.surfaces[2]});
  KVOPanelResetPrtProperties* panel = c.Start();
  ASSERT_TRUE(panel);
  EXPECT_EQ(1, panel->PressOK());
  c.app.RunIdle();
  EXPECT_FALSE(Coloured::Painted(c.surfaces[0])) << "the surface its properties live on";
  EXPECT_TRUE(Coloured::Painted(c.point1));
  EXPECT_EQ(Names({"Surface.3"}), c.Refreshed());
}
