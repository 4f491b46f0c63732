// The session of the object modeler: its interfaces, the errors it collects and is reported, the objects
// a warm start lists, the starter document and the named "Default" session with its features.
#include <gtest/gtest.h>

#include "KVOCallOnExit.h"
#include "KVODocStarterData.h"
#include "KVODocument.h"
#include "KVOError.h"
#include "KVOIDocData.h"
#include "KVOIReporter.h"
#include "KVOISaveLoadError.h"
#include "KVOIWarmStart.h"
#include "KVOSaveLoadError.h"
#include "KVOSession.h"
#include "Q9OmbSession.h"

namespace {
KVOClassHandle<KVODocument> Made(const char* kind) {
  KVODocument* doc = nullptr;
  EXPECT_EQ(S_OK, KVODocument::Create(kind, &doc));
  KVOClassHandle<KVODocument> held;
  held.Attach(doc);
  return held;
}

KVOBaseUnknown* Object(const KVOClassHandle<KVODocument>& doc) {
  return static_cast<KVOIProviders*>(doc.get());
}
}  // namespace

TEST(KVOSession, AnswersItsInterfacesAsOneObject) {
  KVOSession* session = KVOSession::GetPtrSession();
  ASSERT_EQ(session, KVOSession::GetPtrSession());
  EXPECT_STREQ("KVOSession", session->IsA());
  KVOISaveLoadError_var collector(session);
  KVOIReporter_var reporter(session);
  KVOIWarmStart_var warmStart(session);
  ASSERT_TRUE(collector && reporter && warmStart);
  EXPECT_EQ(session, reporter->GetImpl(0));
  EXPECT_EQ(session, KVOISaveLoadError_var(warmStart.get())->GetImpl(0));
}

// The collector takes an error over; the reporter keeps what it says and leaves the caller its
// reference. Both are shown together, in the order they came.
TEST(KVOSession, ReportedErrorsAreKeptBesideTheCollectedOnes) {
  KVOSession* session = KVOSession::GetPtrSession();
  session->TakeSaveLoadErrors();
  auto* collected = new KVOSaveLoadError(1, "ERR_0008", "KVOQXSaveLoadError");
  KVOISaveLoadError_var(session)->CollectSaveLoadError(collected);
  KVOClassHandle<KVOSaveLoadError> reported(new KVOSaveLoadError(1, "ERR_0011", "KVOQXSaveLoadError"));
  reported->Release();  // the handle now holds the creation reference alone
  const KVOUnicodeString name("Part1.KVOPart");
  reported->SetNLSParameters(1, &name);
  reported->SetMark(3);
  KVOIReporter_var reporter(session);
  EXPECT_EQ(nullptr, reporter->Report(reported.get(), session));
  KVOClassHandle<KVOError> other(new KVOError(KVOUnicodeString("a plain error")));
  other->Release();
  EXPECT_EQ(nullptr, reporter->Report(other.get(), session));
  EXPECT_EQ(nullptr, reporter->Report(nullptr, session));
  std::vector<KVOSession::CollectedError> kept = session->TakeSaveLoadErrors();
  ASSERT_EQ(3u, kept.size());
  EXPECT_EQ("ERR_0008", kept[0].key);
  EXPECT_EQ("ERR_0011", kept[1].key);
  EXPECT_EQ("KVOQXSaveLoadError", kept[1].catalog);
  EXPECT_EQ(std::vector<int>{3}, kept[1].marks);
  EXPECT_NE(std::string::npos, kept[1].text.find("Part1.KVOPart")) << kept[1].text;
  EXPECT_EQ("KVOError", kept[2].key);
  EXPECT_EQ("a plain error", kept[2].text);
  EXPECT_TRUE(session->GetSaveLoadErrors().empty());
}

// The warm start hands out what it rebuilt into the caller's own list, only while it runs, and lets
// the objects go when it ends.
TEST(KVOSession, AWarmStartListsWhatItRebuiltWhileItRuns) {
  KVOSession* session = KVOSession::GetPtrSession();
  KVOIWarmStart_var warmStart(session);
  KVOListPtrKVOBaseUnknown own;
  KVOListPtrKVOBaseUnknown* list = &own;
  EXPECT_EQ(E_FAIL, warmStart->GetListOfObjects(list)) << "no warm start runs";
  EXPECT_EQ(0, own.Size());
  KVOListPtrKVOBaseUnknown* none = nullptr;
  EXPECT_EQ(E_INVALIDARG, warmStart->GetListOfObjects(none));
  {
    KVOClassHandle<KVODocument> part = Made("KVOPart"), shape = Made("KVOShape");
    KVOListValKVOBaseUnknown_var rebuilt;
    rebuilt.Append(KVOBaseUnknown_var(Object(part)));
    rebuilt.Append(KVOBaseUnknown_var(Object(shape)));
    session->BeginWarmStart(rebuilt);
  }
  KVOCallOnExit end([session] { session->EndWarmStart(); });
  EXPECT_TRUE(session->IsWarmStarting());
  KVOBaseUnknown* before = session;  // an entry the caller had is kept
  own.Append(before);
  ASSERT_EQ(S_OK, warmStart->GetListOfObjects(list));
  EXPECT_EQ(&own, list);
  ASSERT_EQ(3, own.Size());
  EXPECT_EQ(before, own[1]);
  // The documents outlive the handles that made them: the warm start holds them.
  ASSERT_NE(nullptr, KVOImplAs<KVODocument>(own[2]));
  EXPECT_STREQ("KVOPart", KVOImplAs<KVODocument>(own[2])->GetKind());
  EXPECT_STREQ("KVOShape", KVOImplAs<KVODocument>(own[3])->GetKind());
  session->EndWarmStart();
  EXPECT_FALSE(session->IsWarmStarting());
  KVOListPtrKVOBaseUnknown after;
  list = &after;
  EXPECT_EQ(E_FAIL, warmStart->GetListOfObjects(list));
  EXPECT_EQ(0, after.Size());
}

// None by default; a starter document follows the documents handed to it while they live, each once,
// and refuses itself.
TEST(KVOSession, TheStarterDocumentFollowsTheDocumentsHandedToIt) {
  KVOSession* session = KVOSession::GetPtrSession();
  EXPECT_EQ(nullptr, session->GetStarterDocument());
  KVOClassHandle<KVODocument> starter = Made("KVOPart");
  session->SetStarterDocument(Object(starter));
  KVOCallOnExit reset([session] { session->SetStarterDocument(nullptr); });
  KVOIDocData_var data(session->GetStarterDocument());
  ASSERT_TRUE(data);
  EXPECT_EQ(E_INVALIDARG, data->SetDocument(nullptr));
  EXPECT_EQ(E_INVALIDARG, data->SetDocument(KVOIDocData_var(Object(starter)).get()));
  KVOClassHandle<KVODocument> kept = Made("KVOPart");
  {
    KVOClassHandle<KVODocument> gone = Made("KVOShape");
    EXPECT_EQ(S_OK, data->SetDocument(Object(kept)));
    EXPECT_EQ(S_OK, data->SetDocument(Object(gone)));
    EXPECT_EQ(S_OK, data->SetDocument(KVOIDocData_var(Object(kept)).get()));
    EXPECT_EQ((std::vector<KVOBaseUnknown*>{Object(kept), Object(gone)}),
              KVOImplAs<KVODocStarterData>(data.get())->ListStartedDocuments());
  }
  EXPECT_EQ(std::vector<KVOBaseUnknown*>{Object(kept)},
            KVOImplAs<KVODocStarterData>(data.get())->ListStartedDocuments());
}

TEST(Q9OmbSession, OnlyTheDefaultSessionIsThereWithNoFeatureActiveUntilActivated) {
  EXPECT_EQ(nullptr, Q9OmbSession::GetSession("default"));
  EXPECT_EQ(nullptr, Q9OmbSession::GetSession(nullptr));
  Q9OmbSession* session = Q9OmbSession::GetSession("Default");
  ASSERT_NE(nullptr, session);
  EXPECT_EQ(session, Q9OmbSession::GetSession("Default"));
  EXPECT_FALSE(session->isFeatureActive("OMB_COMPO_ACTIVE"));
  session->SetFeatureActive("OMB_COMPO_ACTIVE", true);
  KVOCallOnExit reset([session] { session->SetFeatureActive("OMB_COMPO_ACTIVE", false); });
  EXPECT_TRUE(session->isFeatureActive("OMB_COMPO_ACTIVE"));
  EXPECT_FALSE(session->isFeatureActive("OMB_COMPO"));
  EXPECT_FALSE(session->isFeatureActive(nullptr));
  session->SetFeatureActive("OMB_COMPO_ACTIVE", false);
  EXPECT_FALSE(session->isFeatureActive("OMB_COMPO_ACTIVE"));
}
