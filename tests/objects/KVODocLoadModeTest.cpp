// A document's load mode when its kind brings none of its own: the modes offered, the switch by name,
// which containers each mode reads; and a document read in a mode, whose other containers are read
// when first asked for, a container that cannot be read then marking it read only in part.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVODocumentWriter.h"
#include "KVOICompoundContainer.h"
#include "KVOILoadMode.h"
#include "KVOILoadModeListener.h"
#include "KVOIPersistStorage.h"
#include "KVOMfLoadModeString.h"
#include "KVOPartBuilder.h"
#include "KVOSession.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

namespace {
// Exercises a document's load mode, first alone and then with a file. Three tests take a newly
// created document, switch its mode by name and look at the modes offered, the containers each
// mode reads and what listeners hear. The other two write the sample part to a temporary file and
// open it in ProdMode, which leaves KVOPrtCont unread, then follow how that container comes to be
// read or fails to be. Load errors gather in the session, which outlives a single test, so these
// two empty its collection with TakeSaveLoadErrors.
std::string Current(KVOILoadMode* mode) {
  KVOUnicodeString name;
  EXPECT_EQ(S_OK, mode->GetCurrentMode(name));
  return name.str();
}

// Writes down what it is told, as "document: what".
class RecordingListener : public KVOILoadModeListener {
  KVO_OWN_INTERFACES(RecordingListener, KVOBaseUnknown, KVOILoadModeListener)
 public:
  explicit RecordingListener(std::vector<std::string>& heard) : _heard(heard) {}
  HRESULT OnContainer(KVOBaseUnknown* document, KVOBaseUnknown* container) override {
    _heard.push_back(Name(document) + ": container " + (container ? container->IsA() : "none"));
    return S_OK;
  }
  HRESULT OnModeChange(KVOBaseUnknown* document, const KVOUnicodeString& from,
                       const KVOUnicodeString& to) override {
    _heard.push_back(Name(document) + ": " + from.str() + " -> " + to.str());
    return S_OK;
  }
  HRESULT OnValues(KVOBaseUnknown* document, std::intptr_t first, std::intptr_t second) override {
    // NotifyValues(3, -4) on a KVOShape document is written down as "KVOShape: 3, -4".
    _heard.push_back(Name(document) + ": " + std::to_string(first) + ", " + std::to_string(second));
    return S_OK;
  }

 private:
  static std::string Name(KVOBaseUnknown* document) {
    auto* doc = KVOImplAs<KVODocument>(document);
    return doc ? doc->GetKind() : "no document";
  }
  // Held by reference, so the vector must outlive the listener; the test declares the vector
  // first, and it is therefore destroyed after the listener's handle.
  std::vector<std::string>& _heard;
};

std::string Slurp(const std::string& path) {
  // Binary mode keeps line ends as they are, so the result can be compared byte for byte with the
  // writer's text.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Uses EXPECT_EQ because googletest's ASSERT macros need a function that returns void. A failed
// open therefore still returns, with an empty handle, and callers must assert on it before use.
// Attach takes over the reference that Open handed out, so nobody has to release it by hand.
KVOClassHandle<KVODocument> Opened(const std::string& path, const char* mode) {
  KVODocument* doc = nullptr;
  std::string error;
  EXPECT_EQ(S_OK, KVODocument::Open(path, &doc, error, mode)) << error;
  KVOClassHandle<KVODocument> held;
  held.Attach(doc);
  return held;
}
}  // namespace

TEST(KVOILoadMode, DocumentsStartInEditModeAndSwitchByName) {
  for (const char* kind : {"KVOPart", "KVOShape"}) {
    SCOPED_TRACE(kind);
    KVODocument* doc = nullptr;
    ASSERT_EQ(S_OK, KVODocument::Create(kind, &doc));
    // Runs whenever the loop body is left, also when a failing ASSERT returns early, so the
    // document of each kind is released.
    KVOCallOnExit release([doc] { doc->Release(); });
    KVOILoadMode_var mode(static_cast<KVOIProviders*>(doc));
    ASSERT_TRUE(mode);
    EXPECT_EQ(KVOMfLoadModeString::EditMode, Current(mode.get()));
    KVOListValKVOUnicodeString modes;
    // An entry put in beforehand shows that ListSupportedModes replaces the content of the list:
    // if it appended, the size below would be 6 and not 5.
    modes.Append(KVOUnicodeString("left over"));
    EXPECT_EQ(S_OK, mode->ListSupportedModes(modes));
    ASSERT_EQ(5, modes.Size());
    const char* offered[] = {"EditMode", "BRepMode", "LightBRepMode", "TVRMode", "ProdMode"};
    // These lists count from 1 and the array from 0, so modes[1] is held against offered[0],
    // "EditMode".
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(offered[i - 1], modes[i].str());
    KVOUnicodeString asked(KVOMfLoadModeString::ProdMode);
    EXPECT_EQ(S_OK, mode->ChangeMode(asked, 0));
    // The mode is the document's: another query sees it.
    EXPECT_EQ(KVOMfLoadModeString::ProdMode,
              Current(KVOILoadMode_var(static_cast<KVOIProviders*>(doc)).get()));
    KVOUnicodeString unknown("LightMode");
    EXPECT_EQ(E_FAIL, mode->ChangeMode(unknown, 1));
    EXPECT_EQ(KVOMfLoadModeString::ProdMode, Current(mode.get()));
    EXPECT_EQ(E_FAIL, mode->Reserved());
  }
}

TEST(KVOILoadMode, EachModeReadsItsContainers) {
  KVODocument* doc = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOPart", &doc));
  KVOCallOnExit release([doc] { doc->Release(); });
  KVOILoadMode_var mode(static_cast<KVOIProviders*>(doc));
  // The answers for "KVOProdCont", "TVRGeom", "KVOMFBRP" and "KVOPrtCont": 0 read, 1 not.
  struct Case {
    const char* mode;
    HRESULT product, geometry, brep, part;
  } cases[] = {
      {"ProdMode", 0, 1, 1, 1},      {"TVRMode", 0, 0, 1, 1},  {"BRepMode", 0, 0, 0, 1},
      {"LightBRepMode", 0, 0, 0, 1}, {"EditMode", 0, 0, 0, 0},
  };
  // Going down the table, each mode reads at least what the one above it reads: ProdMode only the
  // first container, TVRMode also TVRGeom, the two BRep modes also KVOMFBRP, and EditMode all
  // four.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    KVOUnicodeString asked(c.mode);
    ASSERT_EQ(S_OK, mode->ChangeMode(asked, 0));
    // The answers 0 and 1 are S_OK and S_FALSE, which both count as success, so a caller has to
    // compare the value; SUCCEEDED would not tell read from not read.
    EXPECT_EQ(c.product, mode->TestContainer("KVOProdCont"));
    EXPECT_EQ(c.geometry, mode->TestContainer("TVRGeom"));
    EXPECT_EQ(c.brep, mode->TestContainer("KVOMFBRP"));
    EXPECT_EQ(c.part, mode->TestContainer("KVOPrtCont"));
    // This name begins with the known "KVOPrtCont" and is still refused, so names are matched
    // whole. An unknown or null name gives E_FAIL, which stays distinct from the 1 of a known
    // container that the mode leaves out.
    EXPECT_EQ(E_FAIL, mode->TestContainer("KVOPrtContainer"));
    EXPECT_EQ(E_FAIL, mode->TestContainer(nullptr));
  }
}

// Listeners are listed once by the object they stand for, hear every switch asked for and what is passed
// on, with the document, until they are removed; a refused name tells nobody.
TEST(KVOILoadMode, ListenersHearOfSwitchesContainersAndValuesUntilRemoved) {
  KVODocument* doc = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOShape", &doc));
  KVOCallOnExit release([doc] { doc->Release(); });
  KVOILoadMode_var mode(static_cast<KVOIProviders*>(doc));
  std::vector<std::string> heard;
  KVOClassHandle<RecordingListener> listener(new RecordingListener(heard));
  EXPECT_EQ(E_FAIL, mode->AddListener(nullptr));
  EXPECT_EQ(S_OK, mode->AddListener(listener.get()));
  // Through its interface it is the same object, listed once.
  EXPECT_EQ(S_OK, mode->AddListener(KVOILoadModeListener_var(listener.get()).get()));
  KVOUnicodeString asked(KVOMfLoadModeString::ProdMode);
  ASSERT_EQ(S_OK, mode->ChangeMode(asked, 0));
  KVOUnicodeString unknown("LightMode");
  ASSERT_EQ(E_FAIL, mode->ChangeMode(unknown, 0));
  KVOUnicodeString again(KVOMfLoadModeString::ProdMode);
  ASSERT_EQ(S_OK, mode->ChangeMode(again, 0));
  EXPECT_EQ(S_OK, mode->NotifyContainer(doc->FindContainer("KVOPrtCont")));
  EXPECT_EQ(S_OK, mode->NotifyValues(3, -4));
  // The second line comes from asking for the mode that is already current, which is announced
  // like any other switch. Had the listener been listed twice, each line would appear twice.
  const std::vector<std::string> expected{"KVOShape: EditMode -> ProdMode", "KVOShape: ProdMode -> ProdMode",
                                          "KVOShape: container KVOPrtCont", "KVOShape: 3, -4"};
  EXPECT_EQ(expected, heard);
  EXPECT_EQ(E_INVALIDARG, mode->RemoveListener(nullptr));
  EXPECT_EQ(S_OK, mode->RemoveListener(KVOILoadModeListener_var(listener.get()).get()));
  // The removal above went through the interface handle and took off the object behind it, so
  // nothing is left to remove here and the answer is 1, which is S_FALSE and not an error.
  EXPECT_EQ(1, mode->RemoveListener(listener.get())) << "listed no more";
  KVOUnicodeString edit(KVOMfLoadModeString::EditMode);
  ASSERT_EQ(S_OK, mode->ChangeMode(edit, 0));
  EXPECT_EQ(expected, heard);
}

TEST(KVODocumentLoadMode, ContainersTheModeDoesNotReadAreReadWhenFirstAskedFor) {
  KVOClassHandle<KVODocument> sample;
  sample.Attach(KVOPartBuilder::BuildSample());
  // As a save writes it, which says the version that saved it.
  sample->EditHeader().lastSave = KVODocument::kSaveVersion;
  const std::string text = KVODocumentWriter::WriteText(*sample.get());
  const std::string path = KVOTestTempDir() + "/modes.KVOPart";
  std::ofstream(path, std::ios::binary) << text;
  // The number of features that the reopened document has to reach once KVOPrtCont has been read.
  const size_t features = sample->GetSpecContainerImpl()->Count();
  struct Case {
    // asked through the compound container, switched to the edit mode, named to the load mode's
    // listeners, or saved
    const char* how;
  } cases[] = {{"asked"}, {"switched"}, {"told"}, {"saved"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Each case opens the file anew, so that KVOPrtCont is unread again whatever the case before
    // it did.
    KVOClassHandle<KVODocument> doc = Opened(path, KVOMfLoadModeString::ProdMode);
    ASSERT_TRUE(doc);
    EXPECT_EQ(std::vector<std::string>{"KVOPrtCont"}, doc->GetUnread());
    // Getting the specification container this way does not set off the read, so it can be seen
    // empty here.
    EXPECT_EQ(0u, doc->GetSpecContainerImpl()->Count());
    if (std::string(c.how) == "asked") {
      // The result is dropped on purpose: the lookup through the compound container is itself what
      // reads the container.
      KVOICompoundContainer_var(doc->GetCompoundContainer())->FindContainer("KVOPrtCont");
    } else if (std::string(c.how) == "switched") {
      KVOUnicodeString edit(KVOMfLoadModeString::EditMode);
      // EditMode reads KVOPrtCont, so the switch has to bring in what ProdMode left out.
      ASSERT_EQ(S_OK, KVOILoadMode_var(static_cast<KVOIProviders*>(doc.get()))->ChangeMode(edit, 0));
    } else if (std::string(c.how) == "told") {
      KVOILoadMode_var mode(static_cast<KVOIProviders*>(doc.get()));
      // A notice about another container must not read KVOPrtCont; only the notice that names it,
      // two lines down, does.
      ASSERT_EQ(S_OK, mode->NotifyContainer(doc->FindContainer("TVRGeom")));
      EXPECT_EQ(std::vector<std::string>{"KVOPrtCont"}, doc->GetUnread()) << "read already";
      ASSERT_EQ(S_OK, mode->NotifyContainer(doc->FindContainer("KVOPrtCont")));
    } else {
      std::string error;
      ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
      EXPECT_EQ(text, Slurp(path)) << "a save reads what was left unread first";
    }
    // Whichever way the read was set off, the outcome must be the same: nothing left unread, all
    // features present, and the same text when written again.
    EXPECT_EQ(std::vector<std::string>{}, doc->GetUnread());
    EXPECT_EQ(features, doc->GetSpecContainerImpl()->Count());
    EXPECT_EQ(text, KVODocumentWriter::WriteText(*doc.get()));
    EXPECT_FALSE(doc->IsPartlyRead());
  }
  KVODocument* none = nullptr;
  std::string error;
  EXPECT_EQ(E_FAIL, KVODocument::Open(path, &none, error, "LightMode"));
  EXPECT_EQ(nullptr, none);
  EXPECT_NE(std::string::npos, error.find("no load mode LightMode")) << error;
  // Taking the errors also empties the collection, so none gathered here is counted by a later
  // test.
  KVOSession::GetPtrSession()->TakeSaveLoadErrors();
}

// Left unread, a container is checked as JSON only: what it holds is found wrong when it is read, and
// the document, read only in part, then refuses to be saved over its file.
TEST(KVODocumentLoadMode, AContainerThatCannotBeReadMarksTheDocumentReadInPart) {
  KVOClassHandle<KVODocument> sample;
  sample.Attach(KVOPartBuilder::BuildSample());
  std::string text = KVODocumentWriter::WriteText(*sample.get());
  const std::string type = "\"type\": \"Pad\"";
  // Without this check a sample with no Pad would make find give npos, and replace would throw
  // std::out_of_range.
  ASSERT_NE(std::string::npos, text.find(type));
  // Only the value of the first match changes, so the text stays well-formed JSON and the open
  // below succeeds; the unknown type is met when the container is read.
  text.replace(text.find(type), type.size(), "\"type\": \"NoSuchType\"");
  const std::string path = KVOTestTempDir() + "/part-unreadable.KVOPart";
  std::ofstream(path, std::ios::binary) << text;
  // Emptied beforehand, so that the one error counted below can only come from this document.
  KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  KVOClassHandle<KVODocument> doc = Opened(path, KVOMfLoadModeString::ProdMode);
  ASSERT_TRUE(doc);
  // Having a container left unread does not make the document partly read; the flag turns only
  // once reading it has failed.
  EXPECT_FALSE(doc->IsPartlyRead());
  EXPECT_EQ(E_FAIL, doc->ReadUnread("KVOPrtCont"));
  EXPECT_TRUE(doc->IsPartlyRead());
  EXPECT_EQ(0u, doc->GetSpecContainerImpl()->Count()) << "what was read of it goes";
  KVOIPersistStorage_var storage(doc->FindContainer("KVOPrtCont"));
  ASSERT_TRUE(storage);
  EXPECT_EQ(2, storage->GetStorageState()) << "a storage fault";
  // The fault is kept for each container by itself: TVRGeom still stands at 0 while KVOPrtCont
  // gives 2.
  EXPECT_EQ(0, KVOIPersistStorage_var(doc->FindContainer("TVRGeom"))->GetStorageState());
  std::vector<KVOSession::CollectedError> collected = KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  ASSERT_EQ(1u, collected.size());
  EXPECT_EQ("ERR_0101", collected[0].key);
  EXPECT_NE(std::string::npos, collected[0].text.find("container KVOPrtCont cannot be read"))
      << collected[0].text;
  std::string error;
  EXPECT_EQ(E_FAIL, doc->Save(path, error));
  EXPECT_EQ("part-unreadable.KVOPart was read only in part: a save would lose what could not be read", error);
  EXPECT_EQ(text, Slurp(path));
  // Another path is refused too, so the refusal depends on the state of the document and not on
  // which file would be overwritten.
  EXPECT_EQ(E_FAIL, doc->Save(KVOTestTempDir() + "/elsewhere.KVOPart", error));
  KVOSession::GetPtrSession()->TakeSaveLoadErrors();
}
