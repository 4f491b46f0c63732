// The document edit of part and shape documents: whether a new document is named first, its window and
// what naming it renames, the path made UI-active, the "Publication" root of its windows' trees, and
// the image of its part.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCommandHeader.h"
#include "KVODlgDialog.h"
#include "KVODlgNotify.h"
#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOGofGetProductsFromPart.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIDocumentEdit.h"
#include "KVOIDruProPartInfrastructureSettingAtt.h"
#include "KVOIEditor.h"
#include "KVOINavigateObject.h"
#include "KVOIObjectRightsInSession.h"
#include "KVOIPartGraph.h"
#include "KVOIProduct.h"
#include "KVOInstantiateComponent.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVONavigBox.h"
#include "KVOPartBuilder.h"
#include "KVOPartEdit.h"
#include "KVORasterImage.h"
#include "KVORecord.h"
#include "KVOSession.h"
#include "KVOSettingRepository.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestDocuments.h"
#include "KVOUILevelManager.h"
#include "KVOWoxGraphAnd3DWindow.h"

namespace {
// Gives the implementing object without a reference, so the document must be held while it is
// used.
KVOPartEdit* EditOf(KVODocument* d) {
  return KVOImplAs<KVOPartEdit>(KVOIPartGraph_var(Unk(d)).get());
}

KVOSpecFeature* PartOf(KVODocument* d) {
  return KVOMfModel::PartOfContainer(d->GetSpecContainerImpl());
}

// Finds the number by way of the products that stand for the part, as the document test does by
// way of the roots. "-" means that there is no product, which is what a shape answers.
std::string PartNumberOf(KVODocument* d) {
  std::unique_ptr<KVOListValKVOBaseUnknown_var> products(
      KVOGofGetProductsFromPart(static_cast<KVOISpecObject*>(PartOf(d))));
  KVOIProduct_var product(products && products->Size() > 0 ? (*products)[1].get() : nullptr);
  return product ? product->GetPartNumber().str() : "-";
}

// An object that cannot be navigated, or that has no identificators, gives an empty text instead
// of stopping the test.
std::string FirstText(KVOBaseUnknown* object) {
  KVOINavigateObject_var navigate(object);
  std::unique_ptr<KVOListValKVOUnicodeString> ids(navigate ? navigate->GetIdentificators() : nullptr);
  return ids && ids->Size() > 0 ? (*ids)[1].str() : "";
}

// The frame documents are edited in, and the switches a test sets, put back however it ends.
struct Frame {
  // The order of the members matters: they go in reverse, the layout first and the application
  // last, after the body of the destructor has put the shared switches back.
  KVOApplication app;
  KVOClassHandle<KVOApplicationFrame> frame{new KVOApplicationFrame};
  KVOClassHandle<KVOFrmLayout> layout{new KVOFrmLayout};
  // As the frame names it.
  Frame() { KVOMfViewDefs::DeclareViewCustomisation(MfDefault3DView, "3D View", IID_KVOI3DGeoVisu); }
  ~Frame() {
    KVOMfViewDefs::WithdrawViewCustomisation(KVOUnicodeString(MfDefault3DView));
    KVOUILevelManager::Reset();
    // Taken only to be dropped, so that errors left by one case are not counted in the next.
    KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  }
  // The tests close the editor they get here themselves, while the frame still stands.
  static KVOFrmEditor* EditorOf(KVODocument* d) {
    KVOIEditor_var editor(Unk(d));
    return editor ? editor->RequestEditor() : nullptr;
  }
};

// A function returning void, as ASSERT needs. A failure in here ends this function only, not the
// test that called it.
void SetNewPartPanel(bool on) {
  void* out = nullptr;
  ASSERT_EQ(S_OK, KVOInstantiateComponent("KVOZukPartInfrastructureSettingCtrl",
                                          IID_KVOIDruProPartInfrastructureSettingAtt, &out));
  KVOIDruProPartInfrastructureSettingAtt_var settings;
  // Attach takes over the reference that came with the new component, without adding another.
  settings.Attach(static_cast<KVOIDruProPartInfrastructureSettingAtt*>(out));
  ASSERT_EQ(S_OK, settings->SetNewPartPanelMode(on ? 1 : 0));
}
}  // namespace

TEST(KVOPartEdit, ANewDocumentIsNamedFirstOnlyWhenItsCreatorAndTheSettingsAskForIt) {
  // A saved document and one with origin 0 are not asked for a name. For origin 1 with the panel
  // level on, the panel setting decides alone: on, it asks even with identType 0; off, it does not
  // with identType 1. With the level off, or for origin 2, identType decides and anything but 0
  // asks.
  struct Case {
    const char* name;
    bool saved;
    int origin;
    bool recording;
    bool level;
    bool panelSetting;
    int identType;
    bool panel;
    // Expected to be 1 only when the creation command and the panel setting bring up the panel,
    // and 0 in the other rows, including those that ask because of identType.
    int options;
    // Asking uses the origin up, whether or not a panel follows, so a document is asked about
    // once. A saved document is turned away before that and keeps its 1.
    int originAfter;
  } cases[] = {
      {"saved", true, 1, false, true, true, 1, false, 0, 1},
      {"made by no creating command", false, 0, false, true, true, 1, false, 0, 0},
      {"a journal records", false, 1, true, true, true, 1, false, 0, 0},
      {"creation command, panel setting on", false, 1, false, true, true, 0, true, 1, 0},
      {"creation command, panel setting off", false, 1, false, true, false, 1, false, 0, 0},
      {"new from another, not identified by number", false, 2, false, true, true, 0, false, 0, 0},
      {"new from another, identified by number", false, 2, false, true, true, 1, true, 0, 0},
      {"panel level off, not identified", false, 1, false, false, true, 0, false, 0, 0},
      {"panel level off, identified", false, 1, false, false, false, 2, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    KVOClassHandle<KVODocument> d = New("KVOPart");
    if (c.saved) d->SetStorageName("saved.KVOPart");
    KVOPartEdit* edit = EditOf(d.get());
    ASSERT_TRUE(edit);
    edit->SetCreationOrigin(c.origin);
    // The journal lives for one case only and ends with it, so the cases after it run without a
    // recording.
    std::unique_ptr<KVORecord> journal(c.recording ? new KVORecord : nullptr);
    if (journal) journal->SetCapture(true);
    KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_NEWPART_PANEL, c.level);
    SetNewPartPanel(c.panelSetting);
    ASSERT_EQ(
        S_OK,
        KVOSettingRepository::GetRepository("ProductStructure")->WriteSetting("IdentType", c.identType));
    // Starts at -1, so the rows expecting 0 show that the options are written even when no panel
    // is needed.
    int options = -1;
    EXPECT_EQ(c.panel, edit->NeedsNamePanel(options));
    EXPECT_EQ(c.options, options);
    EXPECT_EQ(c.originAfter, edit->GetCreationOrigin());
  }
}

TEST(KVOPartEdit, AWindowOpensAtOnceOrOnceItsPanelOpensIt) {
  Frame f;
  KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_NEWPART_PANEL, true);
  SetNewPartPanel(true);
  for (const char* kind : {"KVOPart", "KVOShape"}) {
    SCOPED_TRACE(kind);
    KVOClassHandle<KVODocument> d = New(kind);
    KVOFrmEditor* editor = Frame::EditorOf(d.get());
    ASSERT_TRUE(editor);
    // New leaves the document without a creating command, so the origin is set by hand. Without it
    // the first window would open at once.
    EditOf(d.get())->SetCreationOrigin(1);
    KVOIDocumentEdit_var edit(Unk(d.get()));
    const int before = f.layout->GetWindowCount();
    // No window comes back, because opening it is left to the panel. The window count two lines
    // down shows that none was opened on the side.
    EXPECT_EQ(nullptr, edit->OpenDefaultWindow(editor));
    EXPECT_EQ("SelectHeader", editor->GetDefaultCommand().str());
    EXPECT_EQ(before, f.layout->GetWindowCount());
    // The panel's OK opens the window, made current.
    KVODlgDialog* panel = KVODlgDialog::FindPanel(std::string(kind) == "KVOShape" ? "KVOWoxPanelNewShape"
                                                                                  : "KVOWoxPanelNewPart");
    ASSERT_TRUE(panel);
    // Pressing OK is what creates the window, so the count goes up by one only after this line.
    panel->PressButton("OK");
    ASSERT_EQ(before + 1, f.layout->GetWindowCount());
    EXPECT_EQ(editor, f.layout->GetCurrentWindow()->GetEditor());
    // Asked once: the next window opens at once.
    KVOFrmWindow* next = edit->OpenDefaultWindow(editor);
    ASSERT_TRUE(next);
    EXPECT_EQ(next, f.layout->GetCurrentWindow());
    // Closed within the round, so the next kind starts without this editor, and the window count
    // is taken afresh at its start.
    editor->Close();
  }
  // Work put off until idle time is run here, while the application and the frame still exist.
  f.app.RunIdle();
}

TEST(KVOPartEdit, TheWindowIsTitledByTheNameWhichNamesTheDocumentAndItsPart) {
  // "%" stands for the document's own name without its kind.
  struct Case {
    // The typed name reaches three places, each by its own rule: the title takes it as it is, the
    // document only if it can be a file name and the document is not saved, and the part number
    // unless the document is saved.
    const char* name;
    const char* kind;
    const char* typed;
    bool saved;
    const char* title;
    const char* document;
    const char* partNumber;
  } cases[] = {
      {"no name", "KVOPart", "", false, "% : 3D View", "%.KVOPart", "%"},
      {"a name", "KVOPart", "Bracket", false, "Bracket : 3D View", "Bracket.KVOPart", "Bracket"},
      {"a name no file may have", "KVOPart", "a/b", false, "a/b : 3D View", "%.KVOPart", "a/b"},
      {"a saved document keeps its names", "KVOPart", "Bracket", true, "Bracket : 3D View", "saved.KVOPart",
       "%"},
      {"a shape", "KVOShape", "Hull", false, "Hull : 3D View", "Hull.KVOShape", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    KVOClassHandle<KVODocument> d = New(c.kind);
    std::string own = d->GetDisplayName();
    // Cuts at the first dot, so "Part1.KVOPart" would leave "Part1". The display name must have a
    // dot, as erase throws when find gives none.
    own.erase(own.find('.'));
    // Replaces the first "%" alone, which is enough as no expected text has two. With the name
    // "Part1", "% : 3D View" becomes "Part1 : 3D View".
    auto named = [&own](std::string text) {
      if (size_t at = text.find('%'); at != std::string::npos) text.replace(at, 1, own);
      return text;
    };
    // Comes after the document's own name was taken, so in the saved row "%" still stands for the
    // name it was made with, which its part number keeps.
    if (c.saved) d->SetStorageName("saved.KVOPart");
    KVOFrmEditor* editor = Frame::EditorOf(d.get());
    ASSERT_TRUE(editor);
    KVOWoxGraphAnd3DWindow* window = EditOf(d.get())->CreatePartWindow(editor, KVOUnicodeString(c.typed));
    ASSERT_TRUE(window);
    EXPECT_EQ(named(c.title), window->GetBaseName().str());
    EXPECT_EQ(window, f.layout->GetCurrentWindow());
    EXPECT_EQ(named(c.document), d->GetDisplayName());
    EXPECT_EQ(named(c.partNumber), PartNumberOf(d.get()));
    editor->Close();
  }
}

// The built sample has a part but no product. The window is refused before the layout gets one, so
// the count stays 0.
TEST(KVOPartEdit, APartWithoutProductGetsNoWindow) {
  Frame f;
  KVOClassHandle<KVODocument> d = Held(KVOPartBuilder::BuildSample());
  KVOFrmEditor* editor = Frame::EditorOf(d.get());
  ASSERT_TRUE(editor);
  // Empties the collection first, so the single error counted below is the one from the refused
  // window.
  KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  EXPECT_EQ(nullptr, EditOf(d.get())->CreatePartWindow(editor, KVOUnicodeString()));
  EXPECT_EQ(0, f.layout->GetWindowCount());
  // The user is told why.
  const std::vector<KVOSession::CollectedError> errors = KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  ASSERT_EQ(1u, errors.size());
  EXPECT_EQ("ERR_0008", errors[0].key);
  editor->Close();
}

TEST(KVOPartEdit, ThePublicationRootShowsWhileThePartPublishes) {
  Frame f;
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOFrmEditor* editor = Frame::EditorOf(d.get());
  KVOIDocumentEdit_var edit(Unk(d.get()));
  // Opens at once, since a document with no creating command behind it needs no name panel.
  auto* window = dynamic_cast<KVOFrmNavigGraphicWindow*>(edit->OpenDefaultWindow(editor));
  ASSERT_TRUE(window);
  KVONavigBox* tree = window->GetNavigBox();
  ASSERT_TRUE(tree);
  // Joins the first text of each root, so one comparison checks the number, the order and the
  // names of the roots.
  auto roots = [tree] {
    std::string texts;
    for (const KVOBaseUnknown_var& root : tree->GetAllRoots()) texts += FirstText(root.get()) + ";";
    return texts;
  };
  const std::string alone = PartOf(d.get())->GetAlias().str() + ";";
  // Refreshing a part that publishes nothing must leave the tree as it was, with the part as its
  // one root.
  EXPECT_EQ(S_OK, edit->RefreshPartGraph());
  EXPECT_EQ(alone, roots());

  // Builds what a publishing part holds: a publication container as a child of the part, and in it
  // one publication whose Published attribute points at the main body.
  KVOSpecFeature* part = PartOf(d.get());
  KVOSpecContainer* container = part->GetContainer();
  KVOSpecFeature* publications = container->CreateFeature("PrdPublicContainer", "Publications");
  ASSERT_EQ(S_OK, part->AddChild(publications, 0));
  KVOSpecFeature* publication = container->CreateFeature("PrdPublication", "Body");
  ASSERT_EQ(S_OK, publications->AddChild(publication, 0));
  ASSERT_EQ(S_OK, publication->SetFeatureAttr("Published", part->GetFeatureAttr("MainBody")));
  EXPECT_EQ(S_OK, edit->RefreshPartGraph());
  const std::string shown = roots();
  EXPECT_EQ(2u, tree->GetAllRoots().size()) << shown;
  // Refreshed again, the root stays once.
  EXPECT_EQ(S_OK, edit->RefreshPartGraph());
  EXPECT_EQ(shown, roots());

  // Only the publication is taken away and its container stays on the part, empty. The root must
  // go all the same, so it follows the publications and not the container.
  ASSERT_EQ(S_OK, publications->RemoveChild(static_cast<KVOISpecObject*>(publication)));
  EXPECT_EQ(S_OK, edit->RefreshPartGraph());
  EXPECT_EQ(alone, roots());
  editor->Close();
}

TEST(KVOPartEdit, ThePathToActivateIsThePartsOrWithoutPartTheContainers) {
  Frame f;
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOIDocumentEdit_var edit(Unk(d.get()));
  KVOPathElement path = edit->GetPathToActivate();
  EXPECT_EQ(PartOf(d.get()), KVOSpecFeature::From(path.GetLeafElement()));

  // The part container is there but has no features, so the document opens, where a file without
  // that container is refused. It leaves a document with no part to activate.
  const std::string text = R"({"format":"KVODocument","version":1,"kind":"KVOPart","layout":"SideBySide",)"
                           R"("containers":{"KVOPrtCont":{"roots":[],"features":[]}}})";
  KVODocument* read = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocument::OpenText(text, "", "read.KVOPart", &read, error)) << error;
  KVOClassHandle<KVODocument> empty = Held(read);
  KVOPathElement containerPath = KVOIDocumentEdit_var(Unk(empty.get()))->GetPathToActivate();
  ASSERT_TRUE(containerPath.GetLeafElement());
  // Compares the implementations, since the path and the document may hand out different
  // interfaces of the same container.
  EXPECT_EQ(empty->FindContainer("KVOPrtCont")->GetImpl(), containerPath.GetLeafElement()->GetImpl());
}

TEST(KVOPartEdit, TheImageShowsThePartThroughTheDocumentsCamera) {
  Frame f;
  KVOClassHandle<KVODocument> d = Held(KVOPartBuilder::BuildSample());
  // The editor places the document's default camera, far from the part and zoomed on two units.
  KVOFrmEditor* editor = Frame::EditorOf(d.get());
  ASSERT_TRUE(editor);
  KVOIDocumentEdit_var edit(Unk(d.get()));
  // The part has to be updated before it is drawn, and the idle run after it lets the work this
  // leaves behind finish before the image is taken.
  static_cast<KVOISpecObject*>(PartOf(d.get()))->Update();
  f.app.RunIdle();
  KVOClassHandle<KVORasterImage> image;
  // The image comes with a reference that the handle takes over and gives back at the end.
  image.Attach(edit->RenderImage(1, 64, 48));
  ASSERT_TRUE(image);
  EXPECT_EQ(64, image->GetWidth());
  EXPECT_EQ(48, image->GetHeight());
  // Reframed, the part and its sets take a fair share of the image, not all of it as they would seen
  // through two units.
  const int drawn = image->CountDrawnPixels();
  // Of the 3072 pixels of a 64 by 48 image, more than 122 and fewer than 1536 must be drawn. Too
  // few would mean a part lost in the distance, too many one seen through the unchanged zoom.
  EXPECT_GT(drawn, 64 * 48 / 25);
  EXPECT_LT(drawn, 64 * 48 / 2);
  // The same call with 2 as its first argument gives no image, so the result has to be tested
  // before use.
  EXPECT_EQ(nullptr, edit->RenderImage(2, 64, 48));
  editor->Close();
}

TEST(KVOPartEdit, ADefaultCommandWaitsForTheNextWindow) {
  Frame f;
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOFrmEditor* editor = Frame::EditorOf(d.get());
  KVOPartEdit* edit = EditOf(d.get());
  // Set while there is no window yet: the edit keeps the command, and CreatePartWindow hands it to
  // the editor in place of the usual one.
  edit->SetWindowDefaultCommand("SketchHeader");
  ASSERT_TRUE(edit->CreatePartWindow(editor, KVOUnicodeString()));
  EXPECT_EQ("SketchHeader", editor->GetDefaultCommand().str());
  editor->Close();
}

// The same call does one of two things, depending on whether the document has its window: it is
// made twice with one command, once before the window and once after.
TEST(KVOPartEdit, ADefaultCommandHandedThroughTheEditWindowWaitsForTheFirstWindowThenStartsAtOnce) {
  Frame f;
  KVOClassHandle<KVOCommandHeader> header(
      new KVOCommandHeader("KVOTestDefaultHeader", "KVOTestNoLibrary", "KVOTestNoCommand"));
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOFrmEditor* editor = Frame::EditorOf(d.get());
  KVOString command("KVOTestDefaultHeader");
  // The start records are shared, so they are emptied before the first call. That they are still
  // empty after it shows that the command was kept and not started.
  KVOCommandHeader::ClearStartRecords();
  KVOWoxGraphAnd3DWindow::SetDefaultCommandOnEditor(d.get(), command);
  EXPECT_TRUE(KVOCommandHeader::GetStartRecords().empty());
  ASSERT_TRUE(EditOf(d.get())->CreatePartWindow(editor, KVOUnicodeString()));
  EXPECT_EQ("KVOTestDefaultHeader", editor->GetDefaultCommand().str());
  // The window is there now, so the command starts at once and leaves exactly one record.
  KVOWoxGraphAnd3DWindow::SetDefaultCommandOnEditor(d.get(), command);
  ASSERT_EQ(1u, KVOCommandHeader::GetStartRecords().size());
  EXPECT_EQ("KVOTestDefaultHeader", KVOCommandHeader::GetStartRecords()[0].header);
  // No document, no part edit: nothing is kept or started.
  KVOWoxGraphAnd3DWindow::SetDefaultCommandOnEditor(nullptr, command);
  EXPECT_EQ(1u, KVOCommandHeader::GetStartRecords().size());
  KVOCommandHeader::ClearStartRecords();
  editor->Close();
}

TEST(KVOPartEdit, AProtectedDocumentTellsTheUserItIsForReadingOnlyAndStillOpensItsWindow) {
  for (bool protect : {false, true}) {
    SCOPED_TRACE(protect ? "protected" : "free");
    Frame f;
    KVOClassHandle<KVODocument> d = New("KVOPart");
    // Taking part in this is the right on the document, not its file: the document is new and
    // unsaved in both rounds.
    if (protect) KVOIObjectRightsInSession_var(Unk(d.get()))->SetRight(1, "Write");
    KVOFrmEditor* editor = Frame::EditorOf(d.get());
    ASSERT_TRUE(editor);
    // Emptied after the editor is there, so only the messages of CreatePartWindow are compared.
    KVODlgNotify::ClearRecords();
    EXPECT_TRUE(EditOf(d.get())->CreatePartWindow(editor, KVOUnicodeString()));
    std::vector<std::string> shown;
    for (const KVODlgNotifyRecord& r : KVODlgNotify::GetRecords()) shown.push_back(r.title + ": " + r.text);
    // The whole list is compared, so the protected document must tell the user exactly once and
    // the free one must show no message.
    const std::vector<std::string> expected =
        protect ? std::vector<std::string>{"The document cannot be edited: The document is protected: it is "
                                           "opened for reading only."}
                : std::vector<std::string>{};
    EXPECT_EQ(expected, shown);
    editor->Close();
  }
  KVODlgNotify::ClearRecords();
}
