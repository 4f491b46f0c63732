// The part document around its save: what stops a save, what is reported and marked, what the save
// leaves of the part's export state; and around its removal: what the document lets go.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "KVOBRepDecode.h"
#include "KVOBRepModeServices.h"
#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOExtIExportVisu.h"
#include "KVOGeoFactory.h"
#include "KVOGofCheckEngine.h"
#include "KVOGofLevelManager.h"
#include "KVOGraphicPropertiesTransactionManager.h"
#include "KVOIDocPersistencyExits.h"
#include "KVOIDruExportVisu.h"
#include "KVOIPartDoc.h"
#include "KVOIPrdDocRoot.h"
#include "KVOIPrtContUsers.h"
#include "KVOIPrtContainer.h"
#include "KVOIVisuBodyContainer.h"
#include "KVOMfModel.h"
#include "KVOPartDoc.h"
#include "KVOSession.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTVRPartGateway.h"
#include "KVOTestDocuments.h"
#include "KVOTestEnvironment.h"
#include "Q9OmbSession.h"

namespace {
// Stops inside the quotes of the kind, so Text has to add the kind and the closing quote.
constexpr const char* kHead = R"({"format":"KVODocument","version":1,"kind":")";

// A part (Part1 with a body) or a part container without part; products in a product container (-1: no
// product container) or, with shownBy, products in the part container that show the part.
std::string Text(const char* kind, bool withPart, int products, int shownBy = 0) {
  std::string text = std::string(kHead) + kind + R"(","layout":"SideBySide","containers":{)";
  // With 0 the product container is written with empty lists, which is a different case from -1,
  // where it is left out. With 2 its roots read "1,2" and its features are P1 and P2.
  if (products >= 0) {
    text += R"("KVOProdCont":{"roots":[)";
    for (int i = 1; i <= products; ++i) text += (i > 1 ? "," : "") + std::to_string(i);
    text += R"(],"features":[)";
    for (int i = 1; i <= products; ++i)
      text += std::string(i > 1 ? "," : "") + R"({"id":)" + std::to_string(i) +
              R"(,"type":"Product","alias":"P)" + std::to_string(i) + R"("})";
    text += "]},";
  }
  text += R"("KVOPrtCont":{"roots":[)";
  std::string features;
  if (withPart) {
    text += "1";
    // Ids count within one container: the part is 1 here although a product in the product
    // container may be 1 too. MainBody refers to the child with id 2.
    features += R"({"id":1,"type":"MechanicalPart","alias":"Part1","children":[2],)"
                R"("attributes":[{"name":"MainBody","kind":23,"refs":[2]}]},)"
                R"({"id":2,"type":"MechanicalTool","alias":"PartBody"})";
  }
  // Ids start at 11 to stay clear of the part and its body, and ShapeRep refers to id 1, the part.
  // Each entry begins with a comma, so shownBy above 0 needs withPart; otherwise the lists would
  // open with a comma and the text would not be valid JSON.
  for (int i = 1; i <= shownBy; ++i) {
    const std::string id = std::to_string(10 + i);
    text += "," + id;
    features += "," + std::string(R"({"id":)") + id + R"(,"type":"Product","alias":"Shown)" + id +
                R"(","attributes":[{"name":"ShapeRep","kind":23,"refs":[1]}]})";
  }
  return text + R"(],"features":[)" + features + "]}}}";
}

// A document rebuilt from its text, bound to a file of the test's folder when file is given.
KVOClassHandle<KVODocument> Read(const std::string& text, const std::string& file = "") {
  // A gtest ASSERT cannot stand in a function that returns a value, so a failed read is recorded
  // here and the caller goes on with whatever handle results.
  KVODocument* read = nullptr;
  std::string error;
  const std::string path = file.empty() ? "" : KVOTestTempDir() + "/" + file;
  EXPECT_EQ(S_OK, KVODocument::OpenText(text, path, "read.KVOPart", &read, error)) << error;
  return Held(read);
}

// The interface handle is a temporary and goes at the end of the statement. The raw pointer
// returned does not keep the document alive, so the caller must hold it.
KVOPartDoc* PartDocOf(KVODocument* d) {
  return KVOImplAs<KVOPartDoc>(KVOIPartDoc_var(Unk(d)).get());
}

// The export state hangs on the part, reached through the part container, so the document must
// have a part.
KVOExtIExportVisu* ExportVisuOf(KVODocument* d) {
  KVOIPrtContainer_var container = PartDocOf(d)->GetPartContainer();
  return KVOImplAs<KVOExtIExportVisu>(KVOIDruExportVisu_var(container->GetPart().get()).get());
}

// What one save check reported: the key and the marks, "" when nothing.
struct Reported {
  std::string key;
  std::vector<int> marks;
  int count = 0;
};
// Empties the session's list of errors as it reads it. Key and marks come from the last error,
// while count covers them all, so that a second error cannot hide.
Reported TakeReported() {
  Reported reported;
  std::vector<KVOSession::CollectedError> errors = KVOSession::GetPtrSession()->TakeSaveLoadErrors();
  reported.count = static_cast<int>(errors.size());
  if (!errors.empty()) reported.key = errors.back().key, reported.marks = errors.back().marks;
  return reported;
}

// The switches a check reads, put back whatever the test ends with.
struct Switches {
  // Drops cached environment values and errors left by earlier work, so that the test sees its
  // own.
  Switches() {
    KVOResetEnvCache();
    TakeReported();
  }
  // The level, the session feature and the environment overrides outlast a test, so they are put
  // back here. The overrides are cleared before the cache, or the cache could be filled again from
  // them.
  ~Switches() {
    KVOGofLevelManager::SetPartR201(0);
    Q9OmbSession::GetSession("Default")->SetFeatureActive("OMB_COMPO_ACTIVE", false);
    KVOClearEnvOverrides();
    KVOResetEnvCache();
    TakeReported();
  }
};

std::string FileText(const std::string& path) {
  // Binary mode keeps line ends as they are on disk, so the comparison with the text written is
  // byte for byte.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

// A refusal needs a document bound to a file, the level on and no product container, with products
// that show the part; with composition on, a single such product is let through. E_FAIL is not a
// refusal: it is also the answer when nothing is reported, as in the row with its product
// container. Key and marks are what tell those rows apart.
TEST(KVOPartDocSave, TheSaveCheckRefusesReportsAndMarksAsItsConditionsSay) {
  struct Row {
    const char* name;
    const char* kind;
    int products;  // in the product container, -1 for none
    int shownBy;   // products in the part container that show the part
    bool file, compo, r201, part, testUpdate;
    HRESULT answer;
    const char* key;
    std::vector<int> marks;
  };
  // Several findings still give one error, whose marks add up. With two products refused, the
  // marks are 1 and 3; a pending update adds 4, and the key stays ERR_0201 instead of ERR_0010.
  // Without a product the part document reports ERR_0008, while a shape with a part but no product
  // reports nothing.
  const Row rows[] = {
      {"one product, no product container, composition",
       "KVOPart",
       -1,
       1,
       true,
       true,
       true,
       true,
       false,
       E_FAIL,
       "",
       {}},
      {"two products, no product container, composition",
       "KVOPart",
       -1,
       2,
       true,
       true,
       true,
       true,
       false,
       KVO_SAVE_REFUSED,
       "ERR_0201",
       {1, 3}},
      {"one product, no product container, no composition",
       "KVOPart",
       -1,
       1,
       true,
       false,
       true,
       true,
       false,
       KVO_SAVE_REFUSED,
       "ERR_0201",
       {1, 3}},
      {"no product container and the level off",
       "KVOPart",
       -1,
       1,
       true,
       false,
       false,
       true,
       false,
       E_FAIL,
       "",
       {}},
      {"no product container, not bound to a file",
       "KVOPart",
       -1,
       1,
       false,
       false,
       true,
       true,
       false,
       E_FAIL,
       "",
       {}},
      {"with its product container", "KVOPart", 1, 0, true, false, true, true, false, E_FAIL, "", {}},
      {"no product at all", "KVOPart", 0, 0, true, false, true, true, false, E_FAIL, "ERR_0008", {3}},
      {"an update pending", "KVOPart", 1, 0, true, false, false, true, true, E_FAIL, "ERR_0010", {3, 4}},
      {"an update pending and refused",
       "KVOPart",
       -1,
       2,
       true,
       true,
       true,
       true,
       true,
       KVO_SAVE_REFUSED,
       "ERR_0201",
       {1, 3, 4}},
      {"a part container without part",
       "KVOPart",
       1,
       0,
       true,
       false,
       false,
       false,
       false,
       E_FAIL,
       "ERR_0008",
       {3}},
      {"a shape without part", "KVOShape", -1, 0, true, false, true, false, false, E_FAIL, "ERR_0008", {3}},
      {"a shape without product", "KVOShape", -1, 0, true, false, true, true, false, E_FAIL, "", {}},
  };
  int n = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Made anew for each row, so the switches and errors of one row are gone before the next
    // begins. It must come before the settings below, which its constructor could otherwise
    // disturb.
    Switches switches;
    if (r.testUpdate) KVOSetEnvOverride("QX_TEST_UPDATE", "");
    KVOGofLevelManager::SetPartR201(r.r201 ? 1 : 0);
    Q9OmbSession::GetSession("Default")->SetFeatureActive("OMB_COMPO_ACTIVE", r.compo);
    // The counter rises only for rows bound to a file, giving each of them a file name of its own.
    KVOClassHandle<KVODocument> d = Read(Text(r.kind, r.part, r.products, r.shownBy),
                                         r.file ? "check" + std::to_string(++n) + ".KVOPart" : "");
    ASSERT_TRUE(d);
    KVOIDocPersistencyExits_var exits(Unk(d.get()));
    ASSERT_TRUE(exits);
    EXPECT_EQ(r.answer, exits->BeforeSave(Unk(d.get())));
    Reported reported = TakeReported();
    EXPECT_EQ(r.key, reported.key);
    EXPECT_EQ(r.marks, reported.marks);
    EXPECT_LE(reported.count, 1) << "one error at most";
    KVODocument::Remove(d.get(), 1);
  }
}

// BeforeSave answers E_FAIL here whether it prepared the save or not, so the answer proves little.
// The series flag and the reported key show how far it came.
TEST(KVOPartDocSave, WithoutDocumentOrStorageTheCheckPreparesNothing) {
  Switches switches;
  // With this set, a check that gets past the preparation reports ERR_0010, so an empty key below
  // means it stopped earlier.
  KVOSetEnvOverride("QX_TEST_UPDATE", "");
  KVOClassHandle<KVODocument> d = Read(Text("KVOPart", true, 1));
  KVOIDocPersistencyExits_var exits(Unk(d.get()));
  EXPECT_EQ(E_FAIL, exits->BeforeSave(nullptr));
  EXPECT_EQ(E_FAIL, exits->BeforeRead(Unk(d.get())));
  EXPECT_EQ(E_FAIL, exits->AfterRead(Unk(d.get())));
  {
    // A part container that does not tell how it stands towards the file is not prepared.
    KVOTestWithoutBinding storage("KVOIPersistStorage");
    // Makes sure there was a binding to take away; without one the next expectations would say
    // nothing.
    ASSERT_TRUE(storage.Found());
    EXPECT_EQ(E_FAIL, exits->BeforeSave(Unk(d.get())));
    EXPECT_EQ(0, ExportVisuOf(d.get())->IsInSeries());
    EXPECT_EQ("", TakeReported().key) << "no update test without preparation";
  }
  // The binding is back with the end of the block, and the same call now starts the series and
  // reports the update.
  EXPECT_EQ(E_FAIL, exits->BeforeSave(Unk(d.get())));
  EXPECT_EQ(1, ExportVisuOf(d.get())->IsInSeries());
  EXPECT_EQ("ERR_0010", TakeReported().key);
}

// The answer turns to S_OK only when the tessellation gateway is present and the geometry is kept
// in light design. The rows share one document and one face, so the row that marks the face comes
// last; before it, the 0 expected by the others could be spoiled by an earlier mark.
TEST(KVOPartDocSave, InTheLightDesignModeTheCheckAnswersTheMarkingOfTheBRepObjects) {
  Switches switches;
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOIDocPersistencyExits_var exits(Unk(d.get()));
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(d->GetSpecContainerImpl());
  // Gives the marking a B-Rep object to work on, taken from the main body.
  KVOSpecFeature* face =
      KVOSpecFeature::From(KVOBRepAccessOf(part->GetFeatureAttr("MainBody"), "Face.1", 2).get());
  ASSERT_TRUE(face);
  KVOGeoFactory_var geometry(d->FindContainer("TVRGeom"));
  KVOIVisuBodyContainer_var bodies(d->FindContainer("KVOSeeBodyCont"));
  ASSERT_TRUE(geometry && bodies);
  struct Row {
    const char* name;
    bool gateway, lightDesign;
    HRESULT answer;
    int marked;
  } rows[] = {{"no tessellation extensions", false, true, E_FAIL, 0},
              {"geometry not kept in light design", true, false, E_FAIL, 0},
              {"light design", true, true, S_OK, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The gateway lives for one row. Left empty, it stands for a session without the tessellation
    // extensions.
    std::optional<KVOTVRPartGateway> gateway;
    if (r.gateway) gateway.emplace().SetLightDesign(geometry.get(), r.lightDesign);
    EXPECT_EQ(r.answer, exits->BeforeSave(Unk(d.get())));
    // The save mode is 1 in all three rows, so it does not depend on the marking succeeding.
    EXPECT_EQ(1, bodies->GetSaveMode());
    if (gateway) {
      EXPECT_TRUE(gateway->IsExtended(geometry.get())) << "extended before it is written";
    }
    EXPECT_EQ(r.marked, face->GetIntegerAttr("LightDesign"));
    EXPECT_EQ("", TakeReported().key);
  }
  KVODocument::Remove(d.get(), 1);
}

// Null or the wrong kind of container gives E_INVALIDARG. Two containers of the right kinds that
// belong to different documents give E_FAIL, so a caller can tell a bad argument from a mismatched
// pair.
TEST(KVOPartDocSave, TheLightDesignMarkingTakesTheBodyAndBRepContainersOfOneDocument) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOClassHandle<KVODocument> other = New("KVOPart");
  KVOBaseUnknown* bodies = d->FindContainer("KVOSeeBodyCont");
  KVOBaseUnknown* brep = d->FindContainer("KVOMFBRP");
  struct Row {
    const char* name;
    KVOBaseUnknown *bodies, *brep;
    HRESULT answer;
  } rows[] = {{"no body container", nullptr, brep, E_INVALIDARG},
              {"no B-Rep container", bodies, nullptr, E_INVALIDARG},
              {"no body container but the B-Rep one", brep, brep, E_INVALIDARG},
              {"another container for the B-Rep one", bodies, d->FindContainer("KVOPrtCont"), E_INVALIDARG},
              {"the B-Rep container of another document", bodies, other->FindContainer("KVOMFBRP"), E_FAIL},
              {"both of the document", bodies, brep, S_OK}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.answer, KVOBRepModeServices::MarkOutFeaturesForLightDesignMode(r.bodies, r.brep));
  }
}

TEST(KVOPartDocSave, ARefusedSaveLeavesTheFileAsItWasAndClearsTheExportState) {
  Switches switches;
  KVOGofLevelManager::SetPartR201(1);
  // Composition lets a single product through, so the text below has two to make sure of the
  // refusal.
  Q9OmbSession::GetSession("Default")->SetFeatureActive("OMB_COMPO_ACTIVE", true);
  const std::string path = KVOTestTempDir() + "/refused.KVOPart";
  const std::string before = Text("KVOPart", true, -1, 2);
  { std::ofstream(path, std::ios::binary) << before; }
  KVODocument* opened = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &opened, error)) << error;
  KVOClassHandle<KVODocument> d = Held(opened);
  // BeforeSave starts the series, so the 0 expected further down can only hold if something clears
  // it after the refusal as well.
  EXPECT_EQ(KVO_SAVE_REFUSED, d->Save(path, error));
  EXPECT_EQ(before, FileText(path));
  EXPECT_EQ("ERR_0201", TakeReported().key);
  EXPECT_EQ(0, ExportVisuOf(d.get())->IsInSeries()) << "the after-save step ran on the refused save";
  // Let through, the save writes the file and ends with the export state cleared.
  KVOGofLevelManager::SetPartR201(0);
  // In the table of the save check, a part without product container and with the level off gets
  // E_FAIL from BeforeSave. The save goes through all the same, so that answer does not stop it.
  EXPECT_EQ(S_OK, d->Save(path, error)) << error;
  EXPECT_NE(before, FileText(path));
  EXPECT_EQ(0, ExportVisuOf(d.get())->IsInSeries());
  KVODocument::Remove(d.get(), 1);
}

// AfterSave answers S_OK in both calls, so the series flag is the one sign of whether it did its
// work. Unlike BeforeSave, it does not need a document as argument.
TEST(KVOPartDocSave, TheAfterSaveStepClearsTheExportStateOfAWrittenContainerOnly) {
  Switches switches;
  KVOClassHandle<KVODocument> d = Read(Text("KVOPart", true, 1));
  KVOIDocPersistencyExits_var exits(Unk(d.get()));
  KVOExtIExportVisu* visu = ExportVisuOf(d.get());
  // Puts the part in the state that BeforeSave leaves, without running a save.
  visu->BeginSeries();
  {
    KVOTestWithoutBinding storage("KVOIPersistStorage");
    EXPECT_EQ(S_OK, exits->AfterSave(nullptr));
    EXPECT_EQ(1, visu->IsInSeries());
  }
  EXPECT_EQ(S_OK, exits->AfterSave(nullptr));
  EXPECT_EQ(0, visu->IsInSeries());
}

// The document keeps its hold in one case: an editor is open and the context is 0. Context 1 lets
// go even then. All the counts below follow that one outcome.
TEST(KVOPartDocRemove, WhatTheDocumentLetsGoFollowsItsRemovabilityAndContext) {
  struct Row {
    const char* name;
    bool editorOpen;
    int context;
    bool dropped;
  };
  const Row rows[] = {
      {"removable, context 0", false, 0, true},
      {"removable, context 1", false, 1, true},
      {"not removable, context 0", true, 0, false},
      {"not removable, context 1", true, 1, true},
  };
  KVOGraphicPropertiesTransactionManager* transactions = KVOGraphicPropertiesTransactionManager::Get();
  // Pairs the Get above with its Release, also when an ASSERT leaves the test early.
  KVOCallOnExit release([transactions] { transactions->Release(); });
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    KVOClassHandle<KVODocument> d = New("KVOPart");
    KVOPartDoc* doc = PartDocOf(d.get());
    KVOClassHandle<KVOBaseUnknown> editor(new KVOBaseUnknown);
    if (r.editorOpen) d->SetEditor(editor.get());
    // The document's five events and the graphic-property transaction's two.
    ASSERT_EQ(7, doc->CountCallbacks());
    // The caller owns the list returned, hence the unique_ptr. The call also makes the document
    // keep its root product, so that the removal has one to let go.
    std::unique_ptr<KVOListValKVOBaseUnknown_var> roots(doc->GiveDocRoots());
    ASSERT_EQ(1, roots->Size()) << "the root product, now kept";
    KVOIPrtContUsers_var users(doc->GetPartContainer().get());
    ASSERT_TRUE(users);
    ASSERT_EQ(1, users->CountUsers()) << "the document took its part container once";
    // Calls the part document's own step and not KVODocument::Remove, so the state it leaves can
    // be examined before the document goes for good.
    doc->Remove(r.context);
    EXPECT_EQ(r.dropped ? 0 : 1, users->CountUsers());
    if (r.dropped) {
      // The count is already 0, so giving back one more use must be refused.
      EXPECT_EQ(E_INVALIDARG, users->RemoveUsers(1)) << "no use is given back twice";
    }
    EXPECT_EQ(r.dropped ? 0 : 7, doc->CountCallbacks());
    EXPECT_EQ(r.dropped ? 1 : 0, d->IsUnderRemoval());
    // Once dropped, the part container and the root product are sought again, and are gone.
    EXPECT_EQ(r.dropped, !doc->GetPartContainer());
    roots.reset(doc->GiveDocRoots());
    EXPECT_EQ(r.dropped ? 0 : 1, roots->Size());
    // A transaction reaches the document only while it keeps its subscriptions.
    transactions->BeginTransaction();
    // Here 0 is the value left when the start of the transaction reached the document, and 1 the
    // value when it did not, as after the drop.
    EXPECT_EQ(r.dropped ? 1 : 0, doc->IsInTransaction());
    transactions->EndTransaction();
    // Closes the editor first, so that it no longer holds back the final removal in the rows that
    // opened one.
    d->EditorClosed(editor.get());
    KVODocument::Remove(d.get(), 1);
  }
}

TEST(KVOPartDocRemove, TheCheckEngineChecksThePartBeforeItsContainersGo) {
  KVOGofCheckEngine::SetRegisteredEvents(4);
  // Switches the events off and empties the remaining messages into a list that is thrown away, so
  // neither reaches another test.
  KVOCallOnExit reset([] {
    KVOGofCheckEngine::SetRegisteredEvents(0);
    KVOListValKVOUnicodeString rest;
    KVOGofCheckEngine::GetMessages(rest);
  });
  // The pad was never updated: the check finds it out of date.
  KVOClassHandle<KVODocument> d = Read(
      R"({"format":"KVODocument","version":1,"kind":"KVOPart","containers":{"KVOPrtCont":{"roots":[1],"features":[)"
      R"({"id":1,"type":"MechanicalPart","alias":"Part1","children":[2],"attributes":[{"name":"MainBody","kind":23,"refs":[2]}]},)"
      R"({"id":2,"type":"MechanicalTool","alias":"PartBody","children":[3]},)"
      R"({"id":3,"type":"Pad","alias":"Pad.1"}]}}})");
  KVOListValKVOUnicodeString messages;
  // Takes out messages raised before the removal, such as during the read, and drops them. What is
  // counted at the end then comes from Remove.
  KVOGofCheckEngine::GetMessages(messages);
  messages.RemoveAll();
  PartDocOf(d.get())->Remove(0);
  EXPECT_EQ(S_OK, KVOGofCheckEngine::GetMessages(messages));
  // The engine finds the pad through the part container, so a message proves that the check ran
  // while the container was still there. Checking after the drop would find no part and leave the
  // list empty.
  EXPECT_GT(messages.Size(), 0);
  EXPECT_EQ(1, d->IsUnderRemoval());
}
