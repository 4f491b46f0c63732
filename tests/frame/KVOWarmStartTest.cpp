// A warm start keeps what rebuilds the open documents, rebuilds them, hands each its init context back
// and lets each restore itself while the session lists what was rebuilt. Beside it, what the frame tells
// a document of its editors, the camera a document keeps, and the journal's state as callers read it.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVOFrm3DCamera.h"
#include "KVOFrmObjectEditor.h"
#include "KVOIEditor.h"
#include "KVOIOmbRestore.h"
#include "KVOIPersistentCamera.h"
#include "KVOIWSDocInitContext.h"
#include "KVOIWarmStart.h"
#include "KVOPartBuilder.h"
#include "KVOQXRecordVersionPublic.h"
#include "KVORecord.h"
#include "KVOScriptIsRecording.h"
#include "KVOScriptIsReplaying.h"
#include "KVOSession.h"
#include "KVOSpecContainer.h"
#include "KVOTestDocuments.h"
#include "KVOTestEnvironment.h"
#include "KVOWarmStart.h"

namespace {
// What the restoring documents of this test heard, in order.
std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// How a document of the library restores itself, on documents of kind "KVOProcess", which no other test
// of the frame makes: it gives "HD;" as its init context, notes what it is handed back and how many
// objects the warm start lists while it restores, and throws when its restore flag says so.
class WarmStartTestRestore : public KVOIOmbRestore, public KVOIWSDocInitContext {
  KVO_DECLARE_CLASS
 public:
  unsigned char GetRestoreFlag(int kind) override { return kind == 1 ? _flag : 1; }
  void SetRestoreFlag(unsigned char value, int kind) override {
    if (kind == 1) _flag = value;
  }
  HRESULT BeginRestore() override { return S_OK; }
  HRESULT EndRestore() override { return S_OK; }
  HRESULT Restore(int kind, void* argument) override {
    KVOListPtrKVOBaseUnknown own;
    KVOListPtrKVOBaseUnknown* listed = &own;
    HRESULT hr = KVOIWarmStart_var(KVOSession::GetPtrSession())->GetListOfObjects(listed);
    Heard().push_back("restore " + std::to_string(kind) + (argument ? " with" : " without") + " argument, " +
                      (SUCCEEDED(hr) ? std::to_string(own.Size()) + " listed" : "nothing listed"));
    if (_flag == 2) throw std::runtime_error("cannot restore");
    return S_OK;
  }
  HRESULT GetInitContext(KVOUnicodeString& context) override {
    context = KVOUnicodeString(context.str() + "HD;");
    return S_OK;
  }
  HRESULT SetInitContext(const KVOUnicodeString& context) override {
    Heard().push_back("context " + context.str());
    return S_OK;
  }

 private:
  unsigned char _flag = 0;
};

KVO_IMPLEMENT_EXTENSION(WarmStartTestRestore, DataExtension, KVOBaseUnknown, "KVOProcess")
KVO_BOA(KVOIOmbRestore, WarmStartTestRestore)
KVO_BOA(KVOIWSDocInitContext, WarmStartTestRestore)

struct WarmStartTest : ::testing::Test {
  void SetUp() override { Heard().clear(); }
  // Lets a document go as a crash loses it: out of the session, then released.
  static void Lose(KVOClassHandle<KVODocument>& document) {
    KVODocument::Remove(document.get(), 1);
    document = KVOClassHandle<KVODocument>();
  }
};
}  // namespace

// Each document comes back with its features, its file and its name; each gets back the init context it
// gave, and each restores itself while the warm start lists every feature rebuilt, in both documents.
TEST_F(WarmStartTest, DocumentsComeBackAndRestoreThemselvesWhileTheRebuiltAreListed) {
  KVODocument* made = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOProcess", &made));
  KVOClassHandle<KVODocument> process = Held(made);
  KVOClassHandle<KVODocument> part = Held(KVOPartBuilder::BuildSample());
  const std::string file = KVOTestTempDir() + "/warm-start.KVOPart";
  std::string error;
  ASSERT_EQ(S_OK, part->Save(file, error)) << error;
  const size_t features = process->GetSpecContainerImpl()->AllFeatures().size() +
                          part->GetSpecContainerImpl()->AllFeatures().size();
  const std::string processName = process->GetDisplayName();
  KVOWarmStart warm;
  EXPECT_EQ(E_INVALIDARG, warm.Keep(nullptr, error));
  ASSERT_EQ(S_OK, warm.Keep(process.get(), error)) << error;
  ASSERT_EQ(S_OK, warm.Keep(part.get(), error)) << error;
  ASSERT_EQ(2u, warm.GetKept().size());
  EXPECT_TRUE(warm.GetKept()[0].hasContext);
  EXPECT_EQ("HD;", warm.GetKept()[0].context.str());
  // The part document gives its own: none of its settings is on.
  EXPECT_TRUE(warm.GetKept()[1].hasContext);
  EXPECT_EQ("VOID;", warm.GetKept()[1].context.str());
  Lose(process);
  Lose(part);

  std::vector<KVOWarmStart::Rebuilt> rebuilt = warm.Rebuild();
  EXPECT_TRUE(warm.GetKept().empty());
  ASSERT_EQ(2u, rebuilt.size());
  ASSERT_TRUE(rebuilt[0].document && rebuilt[1].document) << rebuilt[0].error << rebuilt[1].error;
  EXPECT_TRUE(rebuilt[0].contextHandedBack);
  EXPECT_TRUE(rebuilt[1].contextHandedBack);
  EXPECT_EQ(S_OK, rebuilt[1].contextAnswer);
  EXPECT_EQ(processName, rebuilt[0].document->GetDisplayName());
  EXPECT_EQ("warm-start.KVOPart", rebuilt[1].document->GetDisplayName());
  EXPECT_EQ(features, rebuilt[0].document->GetSpecContainerImpl()->AllFeatures().size() +
                          rebuilt[1].document->GetSpecContainerImpl()->AllFeatures().size());
  EXPECT_EQ(std::vector<std::string>{"context HD;"}, Heard());

  std::vector<std::string> problems;
  std::vector<HRESULT> answers =
      KVOWarmStart::Restore({rebuilt[0].document.get(), rebuilt[1].document.get()}, problems);
  EXPECT_EQ((std::vector<HRESULT>{S_OK, S_OK}), answers);
  EXPECT_EQ((std::vector<std::string>{"context HD;",
                                      "restore 1 without argument, " + std::to_string(features) + " listed"}),
            Heard());
  EXPECT_FALSE(KVOSession::GetPtrSession()->IsWarmStarting());
  // The file rebuilt is the document's file again.
  KVODocument* opened = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(file, &opened, error));
  EXPECT_EQ(rebuilt[1].document.get(), Held(opened).get());
}

// A restore that throws answers E_FAIL with its problem; the warm start still ends.
TEST_F(WarmStartTest, ARestoreThatThrowsFailsAndTheWarmStartEnds) {
  KVODocument* made = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOProcess", &made));
  KVOClassHandle<KVODocument> process = Held(made);
  KVOIOmbRestore_var restore(Unk(process.get()));
  ASSERT_TRUE(restore);
  restore->SetRestoreFlag(2, 1);
  EXPECT_EQ(2, restore->GetRestoreFlag(1));
  EXPECT_EQ(1, restore->GetRestoreFlag(3));
  std::vector<std::string> problems;
  EXPECT_EQ(std::vector<HRESULT>{E_FAIL}, KVOWarmStart::Restore({process.get()}, problems));
  ASSERT_EQ(1u, problems.size());
  EXPECT_NE(std::string::npos, problems[0].find("cannot restore")) << problems[0];
  EXPECT_FALSE(KVOSession::GetPtrSession()->IsWarmStarting());
}

// A document whose file was opened again meanwhile is not rebuilt over it; the others are.
TEST_F(WarmStartTest, ADocumentWhoseFileIsOpenAgainIsNotRebuilt) {
  KVOClassHandle<KVODocument> part = Held(KVOPartBuilder::BuildSample());
  const std::string file = KVOTestTempDir() + "/warm-start-twice.KVOPart";
  std::string error;
  ASSERT_EQ(S_OK, part->Save(file, error)) << error;
  KVOWarmStart warm;
  ASSERT_EQ(S_OK, warm.Keep(part.get(), error));
  Lose(part);
  KVODocument* opened = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(file, &opened, error)) << error;
  KVOClassHandle<KVODocument> reopened = Held(opened);
  KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  std::vector<KVOWarmStart::Rebuilt> rebuilt = warm.Rebuild();
  ASSERT_EQ(1u, rebuilt.size());
  EXPECT_FALSE(rebuilt[0].document);
  EXPECT_EQ(file + ": the file of another open document", rebuilt[0].error);
}

// The editor test follows the editors the frame opens on a document; the document may not be removed
// while one is open, and names the interface its editor is asked for by.
TEST(KVODocumentEditors, TheEditorTestFollowsTheEditorsOpenOnADocument) {
  KVODocument* made = nullptr;
  ASSERT_EQ(S_OK, KVODocument::New("KVOPart", &made));
  KVOClassHandle<KVODocument> doc = Held(made);
  unsigned char removable = 7;
  EXPECT_EQ(0, doc->HasEditor());
  KVOClassHandle<KVOFrmEditor> editor(new KVOFrmObjectEditor(Unk(doc.get())));
  EXPECT_EQ(1, doc->HasEditor());
  EXPECT_EQ(E_FAIL, doc->IsRemovable(removable));
  EXPECT_EQ(0, removable);
  IID iid = IID_KVOBaseUnknown;
  ASSERT_EQ(S_OK, doc->GetClsIdEditor(iid));
  EXPECT_EQ(IID_KVOIEditor, iid);
  editor->Close();
  EXPECT_EQ(0, doc->HasEditor());
  EXPECT_EQ(S_OK, doc->IsRemovable(removable));
  EXPECT_EQ(1, removable);
  // An editor that goes without closing leaves no editor behind either.
  { KVOClassHandle<KVOFrmEditor> gone(new KVOFrmObjectEditor(Unk(doc.get()))); }
  EXPECT_EQ(0, doc->HasEditor());
}

// The camera a document keeps comes back placed as it was given, also once the document is saved and
// read again; a placement a file could not hold is refused and the kept one stays.
TEST(KVODocumentCamera, TheCameraKeptIsTheOneGivenThroughASave) {
  KVODocument* made = nullptr;
  ASSERT_EQ(S_OK, KVODocument::New("KVOPart", &made));
  KVOClassHandle<KVODocument> doc = Held(made);
  KVOIPersistentCamera_var persistent(Unk(doc.get()));
  ASSERT_TRUE(persistent);
  KVOICamera* camera = reinterpret_cast<KVOICamera*>(1);
  EXPECT_EQ(E_FAIL, persistent->GetCamera(camera));
  EXPECT_EQ(nullptr, camera);
  KVOClassHandle<KVOFrm3DCamera> given(new KVOFrm3DCamera("Given", KVOMathPoint(411.5, 183.9, 216.4),
                                                          KVOMathPoint(-0.82, -0.37, -0.43),
                                                          KVOMathPoint(-0.39, -0.18, 0.9)));
  given->SetType(KVOFrm3DCamera::Parallel);
  given->SetZoom(2.5);
  given->SetTarget(KVOMathPoint(0, 0, 0));
  EXPECT_EQ(E_INVALIDARG, persistent->SetCamera(nullptr, 0));
  ASSERT_EQ(S_OK, persistent->SetCamera(given.get(), 0));
  const std::string file = KVOTestTempDir() + "/camera.KVOPart";
  std::string error;
  ASSERT_EQ(S_OK, doc->Save(file, error)) << error;
  KVODocument::Remove(doc.get(), 1);
  doc = KVOClassHandle<KVODocument>();
  KVODocument* read = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(file, &read, error)) << error;
  KVOClassHandle<KVODocument> reopened = Held(read);
  KVOIPersistentCamera_var kept(Unk(reopened.get()));
  ASSERT_EQ(S_OK, kept->GetCamera(camera));
  KVOI3DCamera_var placed(camera);
  camera->Release();
  ASSERT_TRUE(placed);
  EXPECT_EQ(KVOFrm3DCamera::Parallel, placed->GetProjectionType());
  EXPECT_DOUBLE_EQ(2.5, placed->GetZoom());
  EXPECT_DOUBLE_EQ(411.5, placed->GetOrigin().x);
  EXPECT_DOUBLE_EQ(-0.37, placed->GetSightDirection().y);
  EXPECT_DOUBLE_EQ(0.9, placed->GetUpDirection().z);
  EXPECT_DOUBLE_EQ(0, placed->GetTarget().x);
  struct Case {
    const char* what;
    void (*spoil)(KVOFrm3DCamera*);
  };
  const Case cases[] = {
      {"no sight", [](KVOFrm3DCamera* c) { c->SetSightDirection(KVOMathPoint(0, 0, 0)); }},
      {"no up", [](KVOFrm3DCamera* c) { c->SetUpDirection(KVOMathPoint(0, 0, 0)); }},
      {"a flat angle", [](KVOFrm3DCamera* c) { c->SetAngle(180); }},
      {"no zoom", [](KVOFrm3DCamera* c) { c->SetZoom(0); }},
      {"an origin not finite", [](KVOFrm3DCamera* c) { c->SetOrigin(KVOMathPoint(NAN, 0, 0)); }},
      {"a target not finite", [](KVOFrm3DCamera* c) { c->SetTarget(KVOMathPoint(0, INFINITY, 0)); }}};
  for (const Case& c : cases) {
    KVOClassHandle<KVOFrm3DCamera> bad(
        new KVOFrm3DCamera("Bad", KVOMathPoint(0, 0, 0), KVOMathPoint(1, 0, 0), KVOMathPoint(0, 0, 1)));
    c.spoil(bad.get());
    EXPECT_EQ(E_FAIL, kept->SetCamera(bad.get(), 0)) << c.what;
  }
  EXPECT_DOUBLE_EQ(2.5, reopened->GetHeader().camera->zoom) << "the kept camera stays";
}

// What callers read of the journal: whether one is recorded or replayed, and whether it is of a version
// that knows what they add.
TEST(KVOJournalState, CallersReadWhetherAJournalRunsAndItsVersion) {
  ASSERT_EQ(nullptr, KVORecord::GetMain()) << "a recorder left by another test";
  EXPECT_EQ(0, KVOScriptIsRecording());
  EXPECT_EQ(0, KVOScriptIsReplaying());
  EXPECT_TRUE(KVOQXRecordVersionPublic::IsNormalOrRecordGE(99));
  KVORecord record;
  ASSERT_EQ(&record, KVORecord::GetMain());
  struct Case {
    int capture, replay, version, asked;
    int recording, replaying;
    bool allowed;
  };
  const Case cases[] = {{0, 0, 1, 4, 0, 0, true},
                        {1, 0, 5, 4, 1, 0, true},
                        {1, 0, 3, 4, 1, 0, false},
                        {0, 1, 4, 4, 0, 1, true},
                        {0, 1, 3, 4, 0, 1, false},
                        {1, 1, 2, 4, 1, 1, false},
                        {0, 0, KVORecord::kCurrentVersion, 6, 0, 0, true}};
  for (const Case& c : cases) {
    record.SetCapture(c.capture);
    record.SetReplay(c.replay);
    record.SetVersion(c.version);
    EXPECT_EQ(c.recording, KVOScriptIsRecording());
    EXPECT_EQ(c.replaying, KVOScriptIsReplaying());
    EXPECT_EQ(c.allowed, KVOQXRecordVersionPublic::IsNormalOrRecordGE(c.asked))
        << c.capture << c.replay << " version " << c.version << " asked " << c.asked;
  }
}
