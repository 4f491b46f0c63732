// The services on documents known by their identifier, the checks of a document's name, and what a
// document says of its file, its store, its environment and what waits for a save.
#include <gtest/gtest.h>

#include <filesystem>

#include "KVOApplication.h"
#include "KVODocEvents.h"
#include "KVODocId.h"
#include "KVODocLockBytes.h"
#include "KVODocument.h"
#include "KVODocumentServices.h"
#include "KVOEventSubscriber.h"
#include "KVOSpecNotification.h"
#include "KVOTestDocuments.h"
#include "KVOTestEnvironment.h"

namespace {
KVOClassHandle<KVODocId> IdOf(KVODocument* document) {
  KVODocId* id = nullptr;
  EXPECT_EQ(S_OK, document->GetDocId(id));
  KVOClassHandle<KVODocId> held;
  held.Attach(id);
  return held;
}

std::string Saved(KVODocument* document, const char* file) {
  std::string path = KVOTestTempDir() + "/" + file, error;
  EXPECT_EQ(S_OK, document->Save(path, error)) << error;
  return path;
}
}  // namespace

TEST(KVODocumentServices, AFileNameIsCheckedAsTheNameOfAFileInItsFolder) {
  struct Case {
    std::string name;
    HRESULT answer;
  };
  const Case cases[] = {{"Part1.KVOPart", S_OK},
                        {"a..b.KVOPart", S_OK},
                        {"Bracket (2).KVOShape", S_OK},
                        {std::string(255, 'n'), S_OK},
                        {"", E_INVALIDARG},
                        {".", E_INVALIDARG},
                        {"..", E_INVALIDARG},
                        {"../Part1.KVOPart", E_INVALIDARG},
                        {"/tmp/Part1.KVOPart", E_INVALIDARG},
                        {"dir\\Part1.KVOPart", E_INVALIDARG},
                        {"line\nbreak.KVOPart", E_INVALIDARG},
                        {std::string("nul\0.KVOPart", 12), E_INVALIDARG},
                        {"del\x7f.KVOPart", E_INVALIDARG},
                        {std::string(256, 'n'), E_INVALIDARG}};
  for (const Case& c : cases)
    EXPECT_EQ(c.answer, KVODocumentServices::CheckFileName(KVOUnicodeString(c.name))) << c.name.substr(0, 40);
}

// A document without a file takes the name it would be saved as; a name that is no file name, or a
// document named by its file, keeps its name.
TEST(KVODocumentServices, ADocumentWithoutAFileTakesANameThatIsAFileName) {
  KVOClassHandle<KVODocument> doc = New();
  const std::string made = doc->GetDisplayName();
  EXPECT_EQ(E_INVALIDARG, doc->SetDocumentName(KVOUnicodeString("../Bracket.KVOPart")));
  EXPECT_EQ(made, doc->GetDisplayName());
  EXPECT_EQ(S_OK, doc->SetDocumentName(KVOUnicodeString("Bracket.KVOPart")));
  EXPECT_EQ("Bracket.KVOPart", doc->GetDisplayName());
  Saved(doc.get(), "named.KVOPart");
  EXPECT_EQ(E_FAIL, doc->SetDocumentName(KVOUnicodeString("Other.KVOPart")));
  EXPECT_EQ("named.KVOPart", doc->GetDisplayName());
}

// By its identifier, an open document is the document itself; once it is gone, its file is opened;
// a document gone without a file is no more.
TEST(KVODocumentServices, AnIdentifierOpensItsDocumentOrItsFile) {
  KVOClassHandle<KVODocument> doc = New();
  KVOClassHandle<KVODocId> unsaved = IdOf(doc.get());
  KVODocument* opened = nullptr;
  ASSERT_EQ(S_OK, KVODocumentServices::Open(unsaved.get(), opened, 0));
  EXPECT_EQ(doc.get(), opened);
  opened->Release();
  EXPECT_EQ(E_INVALIDARG, KVODocumentServices::Open(nullptr, opened, 0));
  EXPECT_EQ(nullptr, opened);
  Saved(doc.get(), "by-id.KVOPart");
  KVOClassHandle<KVODocId> saved = IdOf(doc.get());
  EXPECT_EQ(S_OK, KVODocumentServices::Remove(doc.get(), 1));
  doc = KVOClassHandle<KVODocument>();
  EXPECT_EQ(E_FAIL, KVODocumentServices::Open(unsaved.get(), opened, 0)) << "gone without a file";
  EXPECT_EQ(nullptr, opened);
  ASSERT_EQ(S_OK, KVODocumentServices::Open(saved.get(), opened, 0));
  KVOClassHandle<KVODocument> reopened = Held(opened);
  EXPECT_EQ("by-id.KVOPart", reopened->GetDisplayName());
  KVODocument* again = nullptr;
  ASSERT_EQ(S_OK, KVODocumentServices::Open(saved.get(), again, 0));
  EXPECT_EQ(reopened.get(), again) << "the file open already gives its document";
  again->Release();
  KVOUnicodeString version;
  EXPECT_EQ(E_FAIL, KVODocumentServices::GetDocumentLastSaveVersion(saved.get(), version))
      << "the id names the document that went, not the one read since";
  EXPECT_EQ(S_OK, KVODocumentServices::GetDocumentLastSaveVersion(IdOf(reopened.get()).get(), version));
  EXPECT_EQ("5/18/0", version.str());
}

// What a document bound to a file has that a new one has not.
TEST(KVODocumentServices, ADocumentBoundToAFileHasItsStoreAndItsEnvironment) {
  KVOClassHandle<KVODocument> doc = New();
  auto state = [&](const char* when, int saved) {
    SCOPED_TRACE(when);
    EXPECT_EQ(saved, doc->IsSaved());
    KVOBaseUnknown* bytes = reinterpret_cast<KVOBaseUnknown*>(1);
    KVOBaseUnknown* environment = reinterpret_cast<KVOBaseUnknown*>(1);
    EXPECT_EQ(saved ? S_OK : E_FAIL, doc->GetILockBytes(bytes));
    EXPECT_EQ(saved ? S_OK : E_FAIL, doc->GetDocEnvironment(environment));
    EXPECT_EQ(saved != 0, bytes != nullptr);
    EXPECT_EQ(saved != 0, environment != nullptr);
    if (environment) {
      EXPECT_STREQ("File", environment->IsA());
      environment->Release();
    }
    if (bytes) {
      EXPECT_EQ(doc->GetStorageName(), KVOImplAs<KVODocLockBytes>(bytes)->GetFile());
      bytes->Release();
    }
  };
  state("new", 0);
  Saved(doc.get(), "bound.KVOPart");
  state("saved", 1);
}

// A new document waits for its first save until it is saved or given up; a document read from its
// file never waits.
TEST(KVODocumentServices, ANewDocumentIsPendingUntilSavedOrGivenUp) {
  auto pending = [](KVODocument* d) {
    int state = -5;
    EXPECT_EQ(S_OK, d->GetPendingState(state));
    return state;
  };
  KVOClassHandle<KVODocument> saved = New(), givenUp = New();
  EXPECT_EQ(1, pending(saved.get()));
  const std::string path = Saved(saved.get(), "pending.KVOPart");
  EXPECT_EQ(0, pending(saved.get()));
  EXPECT_EQ(E_INVALIDARG, givenUp->ResetPendingState(0));
  EXPECT_EQ(1, pending(givenUp.get()));
  EXPECT_EQ(S_OK, givenUp->ResetPendingState(-1));
  EXPECT_EQ(0, pending(givenUp.get()));
  EXPECT_EQ(S_OK, KVODocumentServices::Remove(saved.get(), 1));
  KVODocument* read = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  EXPECT_EQ(0, pending(Held(read).get()));
}

// No editor is open on a document the frame has not made one for, and no document points at another:
// a document of the object modeler alone is removable.
TEST(KVODocumentServices, ADocumentWithoutEditorIsRemovable) {
  KVOClassHandle<KVODocument> doc = New();
  EXPECT_EQ(0, doc->HasEditor());
  EXPECT_EQ(0, doc->IsPointedBy(1).Size());
  unsigned char removable = 7;
  EXPECT_EQ(S_OK, doc->IsRemovable(removable));
  EXPECT_EQ(1, removable);
}

// Hears the update after an event, with the objects it carries.
class UpdateLog : public KVOEventSubscriber {
 public:
  explicit UpdateLog(KVOBaseUnknown* document) {
    AddCallback(document, KVODocEvents::UpdateAfterEvent(), KVO_CALLBACK_METHOD(UpdateLog::OnUpdate));
  }
  void OnUpdate(KVOCallbackEvent, void*, KVONotification* notification, KVOSubscriberData, KVOCallback) {
    auto* n = dynamic_cast<KVOSpecNotification*>(notification);
    heard.push_back(n ? n->GetPath().Size() : -1);
  }
  std::vector<int> heard;
};

// A new name is followed by the document's subscribers, who hear of the update with its links.
TEST(KVODocumentServices, UpdatingTheLinksOfARenamedDocumentTellsItsSubscribers) {
  // The part document updates its part after its links are updated, by a command that goes at the
  // next idle moment.
  KVOApplication app;
  KVOClassHandle<KVODocument> doc = New();
  KVOClassHandle<UpdateLog> log(new UpdateLog(static_cast<KVOIProviders*>(doc.get())));
  EXPECT_EQ(E_INVALIDARG, KVODocumentServices::UpdateDocumentLinks(nullptr));
  EXPECT_EQ(S_OK, KVODocumentServices::UpdateDocumentLinks(doc.get()));
  EXPECT_EQ(std::vector<int>{0}, log->heard) << "a new part links to nothing";
  app.RunIdle();
}
