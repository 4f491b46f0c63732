// The part document after a warm start: the init context it gives and takes, and its restore: the codes,
// the update and its report, and the repair of its reference planes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplicationFrame.h"
#include "KVOCallOnExit.h"
#include "KVOCommandSelector.h"
#include "KVODlgDialog.h"
#include "KVODocument.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOIOmbRestore.h"
#include "KVOIPrtPart.h"
#include "KVOISpecObject.h"
#include "KVOIWSDocInitContext.h"
#include "KVOInteractiveApplication.h"
#include "KVOMfModel.h"
#include "KVOMfPlaneGeometry.h"
#include "KVOMfUpdateEngine.h"
#include "KVOPartBuilder.h"
#include "KVOPartDocRestore.h"
#include "KVOPrtUpdateCommandSelector.h"
#include "KVOPrtUpdatePanErr.h"
#include "KVOSession.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestDocuments.h"
#include "KVOWarmStart.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
// Puts the settings back to their reset state when it is made and again when it goes. The
// controller is one shared instance, so without the destructor the values of one test would reach
// the next, even when an ASSERT ends a test early.
struct Settings {
  Settings() { KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings(); }
  ~Settings() { KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings(); }
  static void Set(int hybrid, int set, int ordered) {
    auto* c = KVOZukPartInfrastructureSettingCtrl::Instance();
    c->WriteSetting("HybridDesignMode", hybrid);
    c->WriteSetting("CreateGeometricalSet", set);
    c->WriteSetting("CreateOrderedGeometricalSet", ordered);
  }
  // Joins the values in the order hybrid, set, ordered: 1, 0, 1 reads back as "101".
  static std::string Get() {
    auto* c = KVOZukPartInfrastructureSettingCtrl::Instance();
    std::string text;
    for (const char* name : {"HybridDesignMode", "CreateGeometricalSet", "CreateOrderedGeometricalSet"}) {
      // If a read leaves value alone, -1 lands in the text and none of the expected three-digit
      // strings can match it.
      int value = -1;
      c->ReadSetting(name, value);
      text += std::to_string(value);
    }
    return text;
  }
};

KVOSpecFeature* PartOf(KVODocument* d) {
  return KVOMfModel::PartOfContainer(d->GetSpecContainerImpl());
}

// A part whose planes are those named, at the head of its children, each its reference plane.
KVOClassHandle<KVODocument> PartWithPlanes(const std::vector<const char*>& names) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOSpecFeature* part = PartOf(d.get());
  // Counts up with the planes, so they stand in the order of names, ahead of the children the new
  // part came with.
  int position = 1;
  for (const char* name : names) {
    KVOSpecFeature* plane = KVOMfModel::CreateFeature(part, "GSMPlane", name, nullptr, position++);
    // Alias and InternalName carry the same text, so a search by either one finds the plane.
    plane->SetStringAttr("InternalName", name);
    part->AppendFeatureAttr("ReferencePlanes", plane);
  }
  return d;
}

std::vector<std::string> Children(KVOSpecFeature* part) {
  std::vector<std::string> names;
  for (KVOSpecFeature* child : part->GetChildren()) names.push_back(child->GetAlias().str());
  return names;
}

// Reads the attribute list, which is kept apart from the children: a plane can be a child and
// still be missing here, so the repair test compares both.
std::vector<std::string> ReferencePlanes(KVOSpecFeature* part) {
  std::vector<std::string> names;
  for (KVOSpecFeature* plane : part->GetFeatureListAttr("ReferencePlanes"))
    names.push_back(plane->GetAlias().str());
  return names;
}
}  // namespace

// Tokens are appended to the text handed in, in the order HD, GS, OG, one for each setting that is
// on. VOID stands in when no setting is on and the text came in empty: 0, 0, 0 turns "" into
// "VOID;" but leaves "X;" as it was.
TEST(KVOPartDocRestore, TheInitContextRecordsTheThreeSettings) {
  Settings settings;
  struct Row {
    int hybrid, set, ordered;
    const char* before;
    const char* after;
  } rows[] = {{0, 0, 0, "", "VOID;"},
              {1, 1, 1, "", "HD;GS;OG;"},
              {0, 1, 0, "", "GS;"},
              {0, 0, 0, "X;", "X;"},
              {1, 0, 1, "X;", "X;HD;OG;"}};
  KVOClassHandle<KVODocument> d = New("KVOPart");
  // One context serves all rows, so it has to read the settings at each call and not when it is
  // made.
  KVOIWSDocInitContext_var context(Unk(d.get()));
  ASSERT_TRUE(context);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.after);
    Settings::Set(r.hybrid, r.set, r.ordered);
    KVOUnicodeString text(r.before);
    EXPECT_EQ(S_OK, context->GetInitContext(text));
    EXPECT_EQ(r.after, text.str());
  }
}

// An accepted text switches on the settings it names and switches off the others, whatever the
// order or repetition of the tokens: "OG;HD;" gives 101. The whole text is checked before a
// setting is written, so "HD;XHD;" leaves 111 and not 100. The semicolon belongs to the token,
// which is why "HD" is refused.
TEST(KVOPartDocRestore, AnInitContextHandedInSetsTheSettingsOnlyWhenMadeOfTheTokens) {
  Settings settings;
  struct Row {
    const char* context;
    HRESULT answer;
    const char* settings;  // hybrid, set, ordered after, from 1 1 1
  } rows[] = {{"", S_OK, "000"},          {"VOID;", S_OK, "000"},           {"OG;HD;", S_OK, "101"},
              {"GS;GS;", S_OK, "010"},    {"garbage", E_INVALIDARG, "111"}, {"HD;XHD;", E_INVALIDARG, "111"},
              {"HD", E_INVALIDARG, "111"}};
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOIWSDocInitContext_var context(Unk(d.get()));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.context);
    // Starting from all on shows both results: an accepted text must clear what it does not name,
    // and a refused one must leave 111.
    Settings::Set(1, 1, 1);
    EXPECT_EQ(r.answer, context->SetInitContext(KVOUnicodeString(r.context)));
    EXPECT_EQ(r.settings, Settings::Get());
  }
}

TEST(KVOPartDocRestore, TheRestoreAnswersByKindArgumentAndWarmStart) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOIOmbRestore_var restore(Unk(d.get()));
  ASSERT_TRUE(restore);
  // Passing 2 answers 0 even outside a warm start, while 1 fails there, with or without an
  // argument.
  EXPECT_EQ(0, restore->Restore(2, nullptr));
  int any = 0;
  EXPECT_EQ(E_FAIL, restore->Restore(1, &any));
  EXPECT_EQ(E_FAIL, restore->Restore(1, nullptr)) << "no warm start runs";
  EXPECT_EQ(0, restore->GetRestoreFlag(1));
  EXPECT_EQ(1, restore->GetRestoreFlag(2));
  // The pair (1, 2) must leave the flag read with 1 at 0; the pair (1, 1) below is what raises it.
  restore->SetRestoreFlag(1, 2);
  EXPECT_EQ(0, restore->GetRestoreFlag(1));
  restore->SetRestoreFlag(1, 1);
  EXPECT_EQ(1, restore->GetRestoreFlag(1));
}

TEST(KVOPartDocRestore, AWarmStartUpdatesThePartAndSetsTheFlag) {
  KVOClassHandle<KVODocument> d = PartWithPlanes({"xy-plane", "yz-plane", "zx-plane"});
  std::vector<std::string> errors;
  // Answers come back in step with the documents handed in, here one. The text errors[0] below is
  // read only if its expectation fails, as gtest evaluates a streamed message only then.
  std::vector<HRESULT> answers = KVOWarmStart::Restore({d.get()}, errors);
  ASSERT_EQ(1u, answers.size());
  EXPECT_EQ(S_OK, answers[0]) << errors[0];
  EXPECT_EQ(1, KVOIOmbRestore_var(Unk(d.get()))->GetRestoreFlag(1));
  EXPECT_TRUE(PartOf(d.get())->IsUpToDate());
}

// A missing plane goes to its own place and not to the end: with xy and zx present, yz becomes the
// second child. The repair must also leave a complete part in the same order, as the last row
// shows.
TEST(KVOPartDocRestore, MissingPlanesAreMadeInTheirPlacesAndTheListRebuiltByName) {
  struct Row {
    std::vector<const char*> planes;
    std::vector<std::string> children;  // the first children after the repair
  } rows[] = {
      {{"xy-plane", "zx-plane"}, {"xy-plane", "yz-plane", "zx-plane", "PartBody"}},
      {{"yz-plane", "zx-plane"}, {"xy-plane", "yz-plane", "zx-plane", "PartBody"}},
      {{}, {"xy-plane", "yz-plane", "zx-plane", "PartBody"}},
      {{"xy-plane", "yz-plane", "zx-plane"}, {"xy-plane", "yz-plane", "zx-plane", "PartBody"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.planes.size());
    KVOClassHandle<KVODocument> d = PartWithPlanes(r.planes);
    KVOSpecFeature* part = PartOf(d.get());
    EXPECT_EQ(S_OK, KVOPartDocRestore::RepairReferencePlanes(
                        KVOISpecObject_var(static_cast<KVOISpecObject*>(part))));
    std::vector<std::string> children = Children(part);
    // Cuts the list to the three planes and the body. With fewer than four children it pads with
    // empty strings, so the comparison fails cleanly.
    children.resize(4);
    EXPECT_EQ(r.children, children);
    EXPECT_EQ((std::vector<std::string>{"xy-plane", "yz-plane", "zx-plane"}), ReferencePlanes(part));
    // Each plane has its one result, with the geometry of its name.
    for (KVOSpecFeature* plane : part->GetFeatureListAttr("ReferencePlanes")) {
      EXPECT_TRUE(plane->GetResult()) << plane->GetAlias().str();
      EXPECT_TRUE(plane->GetFurtherResults().empty());
    }
  }
}

TEST(KVOPartDocRestore, OnlyPlanesWithoutExactlyOneBodyAreRestored) {
  KVOClassHandle<KVODocument> d = PartWithPlanes({"xy-plane", "yz-plane", "zx-plane"});
  KVOSpecFeature* part = PartOf(d.get());
  // These pointers are used again after the repair, so the test also expects the planes to be
  // mended in place and not replaced by new features.
  std::vector<KVOSpecFeature*> planes = part->GetFeatureListAttr("ReferencePlanes");
  ASSERT_EQ(3u, planes.size());
  // Each plane computed away from where its name puts it, so a restored one shows by its geometry.
  const KVOMathPlane away({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
  for (KVOSpecFeature* plane : planes) {
    // The geometry is set before the update so that the result is computed from it; marking the
    // plane out of date makes the update compute it again.
    ASSERT_TRUE(KVOMfPlaneGeometry::Set(plane, away));
    plane->MarkOutOfDate();
    KVOMfUpdateEngine::Update(plane);
    ASSERT_TRUE(plane->GetResult());
  }
  // yz with a second body, zx with none.
  planes[1]->SetResults(
      {KVOBaseUnknown_var(planes[1]->GetResult()), KVOBaseUnknown_var(planes[0]->GetResult())});
  planes[2]->SetResults({});
  EXPECT_EQ(S_OK,
            KVOPartDocRestore::RepairReferencePlanes(KVOISpecObject_var(static_cast<KVOISpecObject*>(part))));
  // The xy plane has its one body and keeps the moved origin at 5. The yz plane with two bodies
  // and the zx plane with none go back to 0.
  const double z[] = {5, 0, 0};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(planes[i]->GetAlias().str());
    EXPECT_EQ(z[i], KVOMfPlaneGeometry::Get(planes[i]).origin.z);
    EXPECT_TRUE(planes[i]->GetResult());
    EXPECT_TRUE(planes[i]->GetFurtherResults().empty());
  }
}

TEST(KVOPartDocRestore, AFailedUpdateShowsItsReportAndLeavesTheFlagAtZero) {
  KVOInteractiveApplication app;
  KVOApplicationFrame frame;
  KVOClassHandle<KVOCommandSelector> selector;
  selector.Attach(new KVOCommandSelector);  // made with its creation reference
  KVOPartBuilder b;
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmEditor(b.Document()));
  KVOClassHandle<KVOFrmLayout> layout(new KVOFrmLayout);
  KVOFrmLayout::SetCurrentLayout(layout.get());
  KVOCommandSelector::SetDefaultCommandSelectorInstance(selector.get());
  KVOFrmEditor::SetCurrentEditor(editor.get());
  // Declared last of the set-up objects, so it runs first on leaving the test, while the
  // application, selector, editor and layout still live. The old selector goes back before the
  // panels are asked to go, and the idle run gives those delayed requests their turn before the
  // current editor and default selector are cleared.
  KVOCallOnExit reset([&app] {
    KVOPrtUpdateCommandSelector::SetOldSelectorAsDefault();
    for (KVODlgDialog* panel : KVODlgDialog::GetPanels()) panel->RequestDelayedDestruction();
    app.RunIdle();
    KVOFrmEditor::SetCurrentEditor(nullptr);
    KVOCommandSelector::SetDefaultCommandSelectorInstance(nullptr);
  });
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  // Forces the update of this one feature to fail, so no broken geometry has to be built.
  pad->GetUpdateBehaviour() = {KVOSpecFeature::UpdateBehaviour::Outcome::Failure, "bad input"};
  std::vector<std::string> errors;
  std::vector<HRESULT> answers = KVOWarmStart::Restore({b.Document()}, errors);
  ASSERT_EQ(1u, answers.size());
  EXPECT_EQ(S_OK, answers[0]) << "a failed update does not fail the restore";
  EXPECT_EQ(0, KVOIOmbRestore_var(Unk(b.Document()))->GetRestoreFlag(1));
  KVOCommandSelector* installed = KVOCommandSelector::GetDefaultCommandSelectorInstance();
  // Must stay an ASSERT: the static_cast below does no check of its own and relies on the kind
  // tested here.
  ASSERT_TRUE(installed && installed->IsAKindOf("KVOPrtUpdateCommandSelector"));
  KVOPrtUpdatePanErr* panel = static_cast<KVOPrtUpdateCommandSelector*>(installed)->GetPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(KVODialog::Shown, panel->GetVisibility());
}
