// A document's life in the session: made new or read with its initialisation under the right load
// mode, saved through its persistency exits, refused saves and failed reads reported to the session,
// and its removal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVOEventSubscriber.h"
#include "KVOIDocPersistencyExits.h"
#include "KVOInit.h"
#include "KVOMetaClass.h"
#include "KVOPartBuilder.h"
#include "KVOSaveLoadError.h"
#include "KVOSession.h"
#include "KVOSpecContStream.h"
#include "KVOSpecContainer.h"
#include "KVOStorageManager.h"
#include "KVOTestEnvironment.h"

namespace {
// What the process documents' own extension answers and saw, and what the B-Rep container's
// initialisation saw, while a test arms them. Process documents, as the program extends none.
struct ExitsScript {
  // Both extensions answer only while this is set, so tests without an Armed object see the
  // documents as the program makes them.
  bool armed = false;
  // E_FAIL is not the refusal code, so a save goes through unless a test sets KVO_SAVE_REFUSED.
  HRESULT beforeSave = E_FAIL;
  std::vector<std::string> heard;
  std::vector<int> loadModesAtInit;
};
// Global because the extensions' methods and WhileArmed get nothing through which a test could
// pass its own script.
ExitsScript g_script;

int WhileArmed(KVOBaseUnknown*, const IID*) {
  return g_script.armed ? 1 : 0;
}

class KVOTestProcessDoc : public KVOIDocPersistencyExits {
  KVO_DECLARE_CLASS
 public:
  HRESULT BeforeRead(KVOBaseUnknown*) override { return E_FAIL; }
  HRESULT AfterRead(KVOBaseUnknown*) override { return E_FAIL; }
  HRESULT BeforeSave(KVOBaseUnknown* document) override {
    g_script.heard.push_back(document ? "before save" : "before save of nothing");
    return g_script.beforeSave;
  }
  HRESULT AfterSave(KVOBaseUnknown*) override {
    g_script.heard.push_back("after save");
    return S_OK;
  }
};
KVO_IMPLEMENT_EXTENSION(KVOTestProcessDoc, DataExtension, KVOBaseUnknown, "KVOProcess")
KVO_BOA_IF(KVOIDocPersistencyExits, KVOTestProcessDoc, WhileArmed)

// The B-Rep container's initialisation, which the program leaves to the modeler.
class KVOTestBRepInit : public KVOInit {
  KVO_DECLARE_CLASS
 public:
  // Notes the mode in force at the moment of the call, which a test cannot see from outside once
  // New or Open has returned.
  void Init(int) override { g_script.loadModesAtInit.push_back(KVOStorageManager::GetLoadMode()); }
  KVOBaseUnknown* GetRootContainer(const char*) override { return nullptr; }
};
KVO_IMPLEMENT_EXTENSION(KVOTestBRepInit, DataExtension, KVOBaseUnknown, "KVOMFBRP")
KVO_BOA_IF(KVOInit, KVOTestBRepInit, WhileArmed)

struct Armed {
  // Taking the errors empties the session's list, so a test that expects exactly one error does
  // not count those of earlier tests. The destructor does the same for the tests that follow.
  Armed() {
    g_script = ExitsScript();
    g_script.armed = true;
    KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  }
  ~Armed() {
    g_script = ExitsScript();
    KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  }
};

// Binary, so that bytes compare exactly; a file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts the removals a container announces.
class RemovalListener : public KVOEventSubscriber {
 public:
  // The event is subscribed for this container alone, so the removal of a document's other
  // containers does not count.
  explicit RemovalListener(KVOBaseUnknown* container) {
    AddCallback(container, KVOSpecContStream::EvtRemoveContainer(),
                KVO_CALLBACK_METHOD(RemovalListener::OnRemove));
  }
  void OnRemove(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData, KVOCallback) { ++heard; }
  int heard = 0;
};

// The handle takes over the reference New hands out, so the caller has nothing to release.
KVOClassHandle<KVODocument> NewDocument(const char* kind = "KVOShape") {
  KVODocument* doc = nullptr;
  EXPECT_EQ(S_OK, KVODocument::New(kind, &doc));
  KVOClassHandle<KVODocument> held;
  held.Attach(doc);
  return held;
}
}  // namespace

TEST(KVODocumentLife, OnlyTheRefusalCodeOfTheExitsStopsASave) {
  Armed armed;
  const std::string path = KVOTestTempDir() + "/exits.KVOProcess";
  struct Case {
    HRESULT answer;
    bool saved;
  } cases[] = {{KVO_SAVE_REFUSED, false}, {E_FAIL, true}, {S_OK, true}, {E_INVALIDARG, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Written anew on each pass, since an accepted save replaces it and the refused one is judged
    // by these words being unchanged.
    std::ofstream(path, std::ios::binary) << "the file as it was";
    // Each pass makes its own document and lets it go at the end, which frees the path. Held on,
    // the document of the E_FAIL pass would make the S_OK pass fail as a save over another open
    // document's file.
    KVOClassHandle<KVODocument> doc = NewDocument("KVOProcess");
    g_script.beforeSave = c.answer;
    g_script.heard.clear();
    std::string error;
    HRESULT hr = doc->Save(path, error);
    // The exits hear the end of the save, refused or not.
    EXPECT_EQ((std::vector<std::string>{"before save", "after save"}), g_script.heard);
    if (c.saved) {
      EXPECT_EQ(S_OK, hr) << error;
      EXPECT_NE("the file as it was", Slurp(path));
      EXPECT_EQ(path, doc->GetStorageName());
    } else {
      EXPECT_EQ(KVO_SAVE_REFUSED, hr);
      EXPECT_EQ("the document refuses to be saved", error);
      EXPECT_EQ("the file as it was", Slurp(path));
      // A refused save does not bind the document to the path.
      EXPECT_EQ("", doc->GetStorageName());
    }
  }
}

TEST(KVODocumentLife, AReadDocumentIsInitialisedWhileTheLoadModeIsOn) {
  Armed armed;
  const std::string path = KVOTestTempDir() + "/modes.KVOShape";
  std::string error;
  // The document lives only until the end of this statement. Were it still open, Open below would
  // return it without reading, and the second mode would not be noted.
  ASSERT_EQ(S_OK, NewDocument()->Save(path, error)) << error;
  EXPECT_EQ(std::vector<int>{0}, g_script.loadModesAtInit) << "a new document's initialisation makes them";

  KVODocument* read = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  KVOCallOnExit release([read] { read->Release(); });
  EXPECT_EQ((std::vector<int>{0, 1}), g_script.loadModesAtInit);
  EXPECT_EQ(0, KVOStorageManager::GetLoadMode());
}

TEST(KVODocumentLife, AFileThatCannotBeReadIsReportedUnderItsName) {
  Armed armed;
  const std::string dir = KVOTestTempDir();
  std::string good;
  {
    KVOClassHandle<KVODocument> doc = NewDocument();
    std::string error;
    ASSERT_EQ(S_OK, doc->Save(dir + "/good.KVOShape", error)) << error;
    good = Slurp(dir + "/good.KVOShape");
  }
  std::string corrupted = good;
  // Changes the first KVODocument to XVODocument and keeps the length and all else, so the file is
  // whole but its format is not recognised.
  corrupted[corrupted.find("KVODocument")] = 'X';
  struct Case {
    const char* file;
    std::string text;  // written unless the file is missing
    const char* problem;
  } cases[] = {
      {"missing.KVOShape", "", "cannot be read (No such file or directory)"},
      {"truncated.KVOShape", good.substr(0, good.size() / 2), "not a document"},
      {"corrupted.KVOShape", corrupted, "format"},
      {"blank.KVOShape", " ", "not a document"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = dir + "/" + c.file;
    if (!c.text.empty()) std::ofstream(path, std::ios::binary) << c.text;
    KVODocument* doc = nullptr;
    std::string error;
    EXPECT_EQ(E_FAIL, KVODocument::Open(path, &doc, error));
    EXPECT_EQ(nullptr, doc);
    // A search with rfind from position 0 can match only at the start, so this checks that the
    // error begins with the full path.
    EXPECT_EQ(0, error.rfind(path + ": ", 0)) << error;
    EXPECT_NE(std::string::npos, error.find(c.problem)) << error;
    // Taken on each pass, so the count of one below holds for this file alone, with nothing left
    // from the pass before.
    std::vector<KVOSession::CollectedError> collected = KVOSession::GetPtrSession()->TakeSaveLoadErrors();
    ASSERT_EQ(1u, collected.size());
    EXPECT_EQ("ERR_0101", collected[0].key);
    // The session's text names the bare file, while the error within it carries the full path.
    EXPECT_EQ(std::string(c.file) + " cannot be opened: " + error, collected[0].text);
    EXPECT_EQ(0, KVOStorageManager::GetLoadMode());
    if (!c.text.empty()) {
      EXPECT_EQ(c.text, Slurp(path)) << "a file that cannot be read is left as it was";
    }
  }
}

TEST(KVODocumentLife, ASaveThatFailsIsReportedUnderTheDocumentsName) {
  Armed armed;
  KVOClassHandle<KVODocument> doc = NewDocument();
  const std::string folder = KVOTestTempDir() + "/a-folder.KVOShape";
  // A folder of that name makes the write fail without any need to change permissions.
  std::filesystem::create_directory(folder);
  std::string error;
  EXPECT_EQ(E_FAIL, doc->Save(folder, error));
  std::vector<KVOSession::CollectedError> collected = KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  ASSERT_EQ(1u, collected.size());
  EXPECT_EQ("ERR_0102", collected[0].key);
  EXPECT_EQ(doc->GetDisplayName() + " cannot be saved: " + error, collected[0].text);
  EXPECT_EQ("", doc->GetStorageName());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// Read again, the file of an open document would give a second copy of it, each save of one undoing
// the other's work; whatever way a path reaches the file, it gives the document open.
TEST(KVODocumentLife, TheFileOfAnOpenDocumentGivesThatDocument) {
  Armed armed;
  const std::string dir = KVOTestTempDir();
  const std::string path = dir + "/once.KVOShape";
  // create_symlink throws when the name exists, so a link left by an earlier run goes first. The
  // new link points at nothing until the save below makes its target.
  std::filesystem::remove(dir + "/link.KVOShape");
  std::filesystem::create_symlink(path, dir + "/link.KVOShape");
  KVOClassHandle<KVODocument> doc = NewDocument();
  std::string error;
  ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
  g_script.loadModesAtInit.clear();  // those of the new document's own initialisation
  // This test makes no folder "none", so the third spelling must match without that folder being
  // there; the last one matches only if the link is followed to its target.
  for (const std::string& spelling :
       {path, dir + "/./once.KVOShape", dir + "/none/../once.KVOShape", dir + "/link.KVOShape"}) {
    SCOPED_TRACE(spelling);
    KVODocument* open = nullptr;
    EXPECT_EQ(S_OK, KVODocument::Open(spelling, &open, error)) << error;
    EXPECT_EQ(doc.get(), open);
    // Open hands out a reference even for a document already open, so each success needs its
    // Release.
    if (open) open->Release();
  }
  EXPECT_EQ(std::vector<int>{}, g_script.loadModesAtInit) << "neither read nor initialised again";
  // Once it is closed, the file is read again.
  KVODocument::Remove(doc.get(), 0);
  KVODocument* again = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &again, error)) << error;
  KVOCallOnExit release([again] { again->Release(); });
  // The handle still holds the removed document, so its address cannot have been reused and
  // different pointers do mean different documents.
  EXPECT_NE(doc.get(), again);
  EXPECT_EQ(std::vector<int>{1}, g_script.loadModesAtInit);
}

// Two documents bound to one file would overwrite each other at every save.
TEST(KVODocumentLife, TheFileOfAnotherOpenDocumentIsNotSavedOver) {
  Armed armed;
  const std::string path = KVOTestTempDir() + "/taken.KVOShape";
  KVOClassHandle<KVODocument> first = NewDocument();
  std::string error;
  ASSERT_EQ(S_OK, first->Save(path, error)) << error;
  const std::string saved = Slurp(path);
  KVOClassHandle<KVODocument> second = NewDocument();
  EXPECT_EQ(E_FAIL, second->Save(path, error));
  EXPECT_EQ(path + ": the file of another open document", error);
  EXPECT_EQ(saved, Slurp(path));
  EXPECT_EQ("", second->GetStorageName());
  std::vector<KVOSession::CollectedError> collected = KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  ASSERT_EQ(1u, collected.size());
  EXPECT_EQ("ERR_0102", collected[0].key);
  EXPECT_EQ(S_OK, first->Save(path, error)) << "its own document saves it: " << error;
  // This was the only reference left, so the document goes without a call to Remove, and that
  // alone frees the path.
  first = KVOClassHandle<KVODocument>();
  EXPECT_EQ(S_OK, second->Save(path, error)) << "a file whose document went is free: " << error;
}

TEST(KVODocumentLife, ADocumentMadeWhileAnotherIsReadIsNewAndTheReadGoesOn) {
  Armed armed;
  // Stands in for a read in progress. New has to put back the mode it found, here 1, and not
  // simply 0.
  KVOStorageManager::SetLoadMode(1);
  // Runs however the test ends, so mode 1 does not reach the tests that follow.
  KVOCallOnExit reset([] { KVOStorageManager::SetLoadMode(0); });
  KVOClassHandle<KVODocument> doc = NewDocument();
  EXPECT_EQ(1, KVOStorageManager::GetLoadMode());
}

TEST(KVODocumentLife, RemovalClosesTheContainersOnce) {
  KVOClassHandle<KVODocument> doc;
  doc.Attach(KVOPartBuilder::BuildSample());
  RemovalListener listener(doc->FindContainer("KVOPrtCont"));
  EXPECT_EQ(S_OK, KVODocument::Remove(doc.get(), 0));
  EXPECT_EQ(1, listener.heard);
  EXPECT_EQ(1, doc->IsUnderRemoval());
  EXPECT_EQ(nullptr, doc->FindContainer("KVOPrtCont"));
  EXPECT_EQ(E_FAIL, KVODocument::Remove(doc.get(), 0));
  std::string error;
  EXPECT_EQ(E_FAIL, doc->Save(KVOTestTempDir() + "/removed.KVOPart", error));
  EXPECT_EQ("the document is closed", error);
  EXPECT_FALSE(std::filesystem::exists(KVOTestTempDir() + "/removed.KVOPart"));
  // Dropping the last handle destroys the document, which must not announce the container's
  // removal a second time.
  doc = KVOClassHandle<KVODocument>();
  EXPECT_EQ(1, listener.heard);
}

TEST(KVOSaveLoadError, MarksAccumulateOnceAndTheTextComesFromTheCatalog) {
  KVOClassHandle<KVOSaveLoadError> error(new KVOSaveLoadError(1, "ERR_0101", "KVOQXSaveLoadError"));
  error->Release();  // the creation reference; the handle keeps one
  // The mark 3 is set twice but kept once, which leaves 1, 3, 4.
  for (int mark : {3, 4, 1, 3}) error->SetMark(mark);
  EXPECT_EQ((std::vector<int>{1, 3, 4}), error->GetMarks());
  const KVOUnicodeString parameters[] = {"Part1.KVOPart", "a reason"};
  error->SetNLSParameters(2, parameters);
  EXPECT_EQ("Part1.KVOPart cannot be opened: a reason", error->GetMessageText().str());
  KVOClassHandle<KVOSaveLoadError> unknown(new KVOSaveLoadError(1, "ERR_9999", "KVOQXSaveLoadError"));
  unknown->Release();
  // Only the first of the two parameters is passed. A key the catalog lacks stands in for its own
  // text, with the parameter behind it.
  unknown->SetNLSParameters(1, parameters);
  EXPECT_EQ("ERR_9999: Part1.KVOPart", unknown->GetMessageText().str());
}
