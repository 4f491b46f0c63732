// The part container's initialisation: what its first Init prepares once, what every Init runs over the
// container's features, and what nothing may make it leave.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOCallOnExit.h"
#include "KVOCkeEquationContext.h"
#include "KVODlgNotify.h"
#include "KVODocStarterData.h"
#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOExtIPVGVisuAccess.h"
#include "KVOGofCheckEngine.h"
#include "KVOIAlias.h"
#include "KVOICkeType.h"
#include "KVOIDocData.h"
#include "KVOIDruPartBrokenManage.h"
#include "KVOILoadMode.h"
#include "KVOIObjectRightsInSession.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOIPrtPart.h"
#include "KVOInit.h"
#include "KVOMfLoadModeString.h"
#include "KVOOmbAutoSaveManager.h"
#include "KVOPartBuilder.h"
#include "KVOPrtContInit.h"
#include "KVOSaveLoadError.h"
#include "KVOSession.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestDocuments.h"
#include "KVOTestEnvironment.h"
#include "KVOUpgradeContextImpl.h"

namespace {
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A document read from a file of this text, in the load mode given (null: as the file says).
KVOClassHandle<KVODocument> Read(const std::string& text, const char* loadMode = nullptr) {
  // The counter outlives the calls, so each read gets a file of its own (init-1, init-2), and two
  // documents of one test never share a path.
  static int files = 0;
  const std::string path = KVOTestTempDir() + "/init-" + std::to_string(++files) + ".KVOPart";
  {
    FILE* file = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), file);
    // Closed before the open below, because until then the text may still sit in the stream's
    // buffer and not in the file.
    std::fclose(file);
  }
  KVODocument* read = nullptr;
  std::string error;
  EXPECT_EQ(S_OK, KVODocument::Open(path, &read, error, loadMode)) << error;
  return Held(read);
}

// A part beside its containers as a save writes them, saved through the releases given: the part, with
// what partMembers adds to it (its children, its attributes), then the features.
std::string SavedPart(int releases, const std::string& features = "", const char* kind = "KVOPart",
                      const std::string& partMembers = R"(,"children":[2])") {
  // Builds the quoted list by hand: 3 gives "R1","R2","R3", and 0 leaves the array empty, a file
  // that names no release.
  std::string flags;
  for (int i = 1; i <= releases; ++i) flags += (i > 1 ? ",\"R" : "\"R") + std::to_string(i) + "\"";
  // Features must start with a comma, since they are pasted behind the part's closing brace.
  // Without features partMembers is dropped, because its default names child 2, which would then
  // not exist.
  return std::string(R"({"format":"KVODocument","version":1,"kind":")") + kind +
         R"(","header":{"projectFlags":[)" + flags +
         R"(]},"containers":{"KVOPrtCont":{"roots":[1],"features":[{"id":1,"type":"MechanicalPart","alias":"Part1")" +
         (features.empty() ? "" : partMembers) + "}" + features + "]}}}";
}

KVOInit_var InitOf(KVODocument* d) {
  return KVOInit_var(d->FindContainer("KVOPrtCont"));
}

KVOPrtContInit* ContInit(KVODocument* d) {
  return KVOImplAs<KVOPrtContInit>(InitOf(d).get());
}

std::string LastSave(KVODocument* d) {
  int version = 0, level = 0;
  if (FAILED(ContInit(d)->GetUpgradeContext().LastSave(&version, &level))) return "unknown";
  return std::to_string(version) + "/" + std::to_string(level);
}

int Prepared(KVODocument* d) {
  return KVOImplAs<KVOExtIPVGVisuAccess>(KVOIPVGVisuAccess_var(Unk(d)).get())->GetPrepareCount();
}

std::string Alias(KVOSpecFeature* f) {
  return f->GetAlias().str();
}

// The save-load errors the session collected since the last call, by key and text.
std::vector<std::string> TakeSaveLoadErrors() {
  std::vector<std::string> texts;
  for (const auto& e : KVOSession::GetPtrSession()->TakeSaveLoadErrors())
    texts.push_back(e.key + ": " + e.text);
  return texts;
}
}  // namespace

// The level is not the number of releases throughout: 6 gives level 6, but 16 gives level 18. The
// rows with 6 and 7 releases stand on both sides of the limit from which the cached stream is
// prepared, and a file without releases has no level and prepares nothing.
TEST(KVOPrtContInit, TheLastSaveLevelReachesTheUpgradesAndTheCachedStreamFromLevelSeven) {
  struct Case {
    int releases;
    std::string lastSave;
    int prepared;
  };
  const Case cases[] = {{6, "5/6", 0}, {7, "5/7", 1}, {16, "5/18", 1}, {0, "unknown", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.releases);
    KVOClassHandle<KVODocument> d = Read(SavedPart(c.releases));
    ASSERT_TRUE(d);
    // Reading the part has already run its first Init, so the call further down is a later one.
    ASSERT_EQ(1, ContInit(d.get())->IsInitialized());
    EXPECT_EQ(c.lastSave, LastSave(d.get()));
    EXPECT_EQ(c.prepared, Prepared(d.get()));
    // Taken once: a later Init neither reads the level again nor prepares the stream again.
    d->EditHeader().projectFlags.assign(7, "R");
    InitOf(d.get())->Init(1);
    EXPECT_EQ(c.lastSave, LastSave(d.get()));
    EXPECT_EQ(c.prepared, Prepared(d.get()));
  }
}

namespace {
// A part whose geometrical set holds a backup feature, which breaks it.
const std::string kBackupInASet =
    R"(,{"id":2,"type":"HybridBody","alias":"Geometrical Set.1","children":[3]},)"
    R"({"id":3,"type":"FeatureBackUpGeoElem3D","alias":"BackUp.1"})";

// Returns what an Init found, not a fresh look at the features: a backup feature added after the
// first Init still gives 0.
unsigned BrokenStatus(KVOSpecFeature* part) {
  unsigned status = 0;
  KVOUnicodeString message;
  KVOIDruPartBrokenManage_var(Unk(part))->GetDiagnosis(status, message);
  return status;
}

KVOSpecFeature* PartOf(KVODocument* d) {
  return d->GetSpecContainerImpl()->GetRoots()[0];
}

std::string LoadMode(KVODocument* d) {
  KVOUnicodeString mode;
  KVOILoadMode_var(Unk(d))->GetCurrentMode(mode);
  return mode.str();
}

// A failed ASSERT in a helper returns from the helper alone; the calling test runs on, marked as
// failed.
void ChangeLoadMode(KVODocument* d, const char* mode) {
  KVOUnicodeString asked(mode);
  ASSERT_EQ(S_OK, KVOILoadMode_var(Unk(d))->ChangeMode(asked, 1));
}

std::string DocMode(const char* key) {
  KVOUnicodeString mode;
  if (FAILED(KVOOmbAutoSaveManager::GetAutoSaveManager()->GetDocMode(KVOUnicodeString(key), mode)))
    return "-";
  return mode.str();
}

// Reading the messages also takes them from the engine, so a second call counts those added since
// the first. The clean-up below calls it for that effect alone.
int CheckMessages() {
  KVOListValKVOUnicodeString messages;
  KVOGofCheckEngine::GetMessages(messages);
  return messages.Size();
}
}  // namespace

// A product document keeps its part container unread until it is switched to edit mode (a part document
// reads it at once, to know its layout), so that what the first Init registers with is made ready first.
TEST(KVOPrtContInit, TheFirstInitPreparesThePartOnceAndALaterOneDoesNot) {
  KVOOmbAutoSaveManager* autoSave = KVOOmbAutoSaveManager::GetAutoSaveManager();
  KVOSession* session = KVOSession::GetPtrSession();
  // These objects serve the whole process, so their settings are put back on any way out, a failed
  // ASSERT included.
  KVOCallOnExit reset([autoSave, session] {
    autoSave->SetAutoSaveStatus(0);
    KVOGofCheckEngine::SetRegisteredEvents(0);
    CheckMessages();
    session->SetStarterDocument(nullptr);
  });
  autoSave->SetAutoSaveStatus(1);
  KVOGofCheckEngine::SetRegisteredEvents(2);
  KVOPartBuilder starter, one, two;
  session->SetStarterDocument(Unk(starter.Document()));
  // Two documents are registered before the one under test, which makes it the third; the key
  // DOC3.KVOProduct below depends on this.
  ASSERT_EQ(S_OK, autoSave->AddDocInAutoSaveData(one.Document()));
  ASSERT_EQ(S_OK, autoSave->AddDocInAutoSaveData(two.Document()));
  KVOClassHandle<KVODocument> d =
      Read(SavedPart(6, kBackupInASet, "KVOProduct"), KVOMfLoadModeString::ProdMode);
  ASSERT_TRUE(d);
  // Registered while its container is still unread, so the first Init finds an entry whose mode it
  // can set.
  ASSERT_EQ(S_OK, autoSave->AddDocInAutoSaveData(d.get()));
  // The switch to edit mode reads the container and so runs the first Init; all that Init
  // registers with has to be in place by now.
  ChangeLoadMode(d.get(), KVOMfLoadModeString::EditMode);
  ASSERT_EQ(1, ContInit(d.get())->IsInitialized());

  struct Step {
    const char* name;
    std::function<std::string()> observe;
    std::function<void()> undo;  // takes the step's effect back before the later Init
    std::string first, later;
  };
  auto* started = KVOImplAs<KVODocStarterData>(KVOIDocData_var(session->GetStarterDocument()).get());
  ASSERT_TRUE(started);
  // What a row proves depends on its undo. The edit mode and auto-save rows are set back to
  // ProdMode and must stay so. The check engine row needs no undo, as observing it empties the
  // messages and the later Init must add none. The starter row compares with a list holding this
  // document once, so a second entry would fail it. The diagnosis row stays at 1 either way;
  // ALaterInitDiagnosesNothing covers it.
  const Step steps[] = {
      {"diagnosis", [&] { return std::to_string(BrokenStatus(PartOf(d.get()))); }, [] {}, "1", "1"},
      {"edit mode", [&] { return LoadMode(d.get()); },
       [&] { ChangeLoadMode(d.get(), KVOMfLoadModeString::ProdMode); }, "EditMode", "ProdMode"},
      {"auto-save", [] { return DocMode("DOC3.KVOProduct"); },
       [autoSave] {
         autoSave->SetDocMode(KVOUnicodeString("DOC3.KVOProduct"), KVOUnicodeString("ProdMode"));
       },
       "EditMode", "ProdMode"},
      {"check engine", [] { return std::to_string(CheckMessages() > 0); }, [] {}, "1", "0"},
      {"starter",
       [&] { return std::to_string(started->ListStartedDocuments() == std::vector{Unk(d.get())}); }, [] {},
       "1", "1"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.first, s.observe());
  }
  for (const Step& s : steps) s.undo();
  InitOf(d.get())->Init(1);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.later, s.observe());
  }
}

TEST(KVOPrtContInit, ALaterInitDiagnosesNothing) {
  KVOPartBuilder b;
  // Uses up the first Init while the part is still whole. The same kind of backup feature gives
  // status 1 when a first Init meets it, so the 0 below shows that the second call did not look.
  InitOf(b.Document())->Init(1);
  b.Add(b.Set("Geometrical Set.1", false), "FeatureBackUpGeoElem3D", "BackUp.1");
  InitOf(b.Document())->Init(1);
  EXPECT_EQ(0u, BrokenStatus(b.Part()));
}

namespace {
// Features each pass changes, as a file keeps them: a pad built at an older version, a point built
// before its wireframe modeler's current version, a point under an import of a source point, a renamed
// main body and a length parameter.
const std::string kPassFeatures =
    R"(,{"id":2,"type":"MechanicalTool","alias":"Renamed body","children":[3]},)"
    R"({"id":3,"type":"Pad","alias":"Pad.1","properties":["OldVersion"]},)"
    R"({"id":4,"type":"HybridBody","alias":"Geometrical Set.1","children":[5,6,8]},)"
    R"({"id":5,"type":"GSMPoint","alias":"Point.1","properties":["OldWireframe"]},)"
    R"({"id":6,"type":"MechanicalImport","alias":"Import.1","children":[7],)"
    R"("attributes":[{"name":"Source","kind":23,"refs":[8]}]},)"
    R"({"id":7,"type":"GSMPoint","alias":"Imported point"},)"
    R"({"id":8,"type":"GSMPoint","alias":"Source point"},)"
    R"({"id":9,"type":"LengthParameter","alias":"Length.1"})";

// Returns the first match in model order and null for none, so aliases in a test's features have
// to be unique, and a name an Init translates cannot be searched for afterwards.
KVOSpecFeature* Named(KVODocument* d, const char* alias) {
  for (KVOSpecFeature* f : d->GetSpecContainerImpl()->FeaturesInModelOrder())
    if (f->GetAlias().str() == alias) return f;
  return nullptr;
}
}  // namespace

TEST(KVOPrtContInit, EveryInitRunsTheFeaturePassesAndTheFirstAlsoTheOneTimeOnes) {
  KVOClassHandle<KVODocument> d =
      Read(SavedPart(6, kPassFeatures, "KVOPart",
                     R"(,"children":[2,4,9],"attributes":[{"name":"MainBody","kind":23,"refs":[2]}])"));
  ASSERT_TRUE(d);
  KVOSpecFeature* pad = Named(d.get(), "Pad.1");
  KVOSpecFeature* point = Named(d.get(), "Point.1");
  KVOSpecFeature* imported = Named(d.get(), "Imported point");
  // Found through the part's attribute, because the read has already run Init and changed the
  // alias from Renamed body to PartBody.
  KVOSpecFeature* body = PartOf(d.get())->GetFeatureAttr("MainBody");
  ASSERT_TRUE(pad && point && imported && body);
  // A pass has left its mark when ran gives true. again removes the mark, and later tells whether
  // the next Init is expected to make it anew.
  struct Pass {
    const char* name;
    std::function<bool()> ran;
    std::function<void()> again;  // undoes what the pass did
    bool later;
  };
  // The wireframe upgrade is the one-time pass here: its OldWireframe property, put back by hand,
  // is still on the point after the later Init. The literal types row undoes nothing, so its
  // second check shows that the type is still known, not that it was added again.
  const Pass passes[] = {
      {"upgrade", [pad] { return pad->IsCurrentVersion() == 1; }, [pad] { pad->SetProperty("OldVersion"); },
       true},
      {"wireframe upgrade", [point] { return !point->HasProperty("OldWireframe"); },
       [point] { point->SetProperty("OldWireframe"); }, false},
      {"import input", [imported] { return imported->GetFeatureAttr("Input") != nullptr; },
       [imported] { imported->SetFeatureAttr("Input", nullptr); }, true},
      {"translated names", [body] { return body->GetAlias().str() == "PartBody"; },
       [body] { body->SetAlias(KVOUnicodeString("Renamed body")); }, true},
      {"literal types", [] { return KVOCkeEquationContext::GetDictionary()->IsKnown("LengthParameter"); },
       [] {}, true},
  };
  for (const Pass& p : passes) {
    SCOPED_TRACE(p.name);
    EXPECT_TRUE(p.ran());
  }
  for (const Pass& p : passes) p.again();
  InitOf(d.get())->Init(1);
  for (const Pass& p : passes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.later, p.ran());
  }
}

TEST(KVOPrtContInit, TheMechanicalTypesOfTheCatalogAreKnownWhileTheirDocumentLives) {
  KVOBaseUnknown* pad = nullptr;
  {
    KVOPartBuilder b;
    InitOf(b.Document())->Init(1);
    KVOCkeDictionary* dictionary = KVOCkeEquationContext::GetDictionary();
    // Declared inside the block, so this handle is released before the last check and cannot
    // itself keep the type alive.
    KVOICkeType_var type = dictionary->FindType("Pad");
    ASSERT_TRUE(type);
    EXPECT_EQ("Pad", type->Name().str());
    EXPECT_TRUE(dictionary->FindType("MechanicalTool"));
    EXPECT_FALSE(dictionary->FindType("TVRGeom")) << "a container is no knowledge type";
    EXPECT_FALSE(dictionary->FindType("NoSuchType"));
    pad = type->GetImpl(0);
    // The type object of a pad of the part is the catalog's own.
    KVOSpecFeature* made = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
    KVOISpecObject_var typeObject;
    typeObject.Attach(static_cast<KVOISpecObject*>(made)->GetTypeObject());
    ASSERT_TRUE(typeObject);
    EXPECT_EQ(pad, typeObject->GetImpl(0));
  }
  EXPECT_FALSE(KVOCkeEquationContext::GetDictionary()->FindType("Pad")) << "held after its catalog went";
}

namespace {
// A reference plane of the part, under the modeler's own name, misnamed for the user.
KVOSpecFeature* ReferencePlane(KVOPartBuilder& b, const char* internalName) {
  // Starts with a wrong alias, so a right name afterwards is the work of Init, which goes by
  // InternalName and not by the alias.
  KVOSpecFeature* plane = b.Plane(b.Part(), "Renamed", 0.0);
  plane->SetStringAttr("InternalName", internalName);
  b.Part()->AppendFeatureAttr("ReferencePlanes", plane);
  return plane;
}
}  // namespace

TEST(KVOPrtContInit, DefaultFeaturesGetTheirTranslatedNames) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    int planes;              // the part's reference planes: xy, yz, zx, then one of no modeler's name
    std::vector<int> order;  // the axis system's planes 1 to 3, by place among the part's planes
    double x;
    int kind;
    bool renamed;
  };
  // The first row meets all the conditions for a renamed axis system; the others miss at least
  // one. The order {2, 3, 1} means yz, zx, xy. The NaN row matters because ordered comparisons
  // with NaN are false, so a test for being farther off than a tolerance would take NaN for the
  // origin. With two planes, place 1 is used twice, as there is no place 3.
  const Case cases[] = {
      {"the absolute axis system", 3, {2, 3, 1}, 0.0, 1, true},
      {"planes in the part's order", 3, {1, 2, 3}, 0.0, 1, false},
      {"off the origin", 3, {2, 3, 1}, 5.0, 1, false},
      {"a NaN origin", 3, {2, 3, 1}, nan, 1, false},
      {"turned over", 3, {2, 3, 1}, 0.0, 0, false},
      {"two planes", 2, {2, 1, 1}, 0.0, 1, false},
      {"four planes", 4, {2, 3, 1}, 0.0, 1, false},
  };
  const char* internal[] = {"xy-plane", "yz-plane", "zx-plane", "plane"};
  const char* translated[] = {"xy plane", "yz plane", "zx plane", "Renamed"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOPartBuilder b;
    std::vector<KVOSpecFeature*> planes;
    for (int i = 0; i < c.planes; ++i) planes.push_back(ReferencePlane(b, internal[i]));
    KVOSpecFeature* axis = b.Add(b.Part(), "AxisSystem", "Renamed");
    for (int place : c.order) axis->AppendFeatureAttr("Planes", planes[place - 1]);
    axis->SetDoubleAttr("X", c.x);
    axis->SetIntegerAttr("Kind", c.kind);
    b.MainBody()->SetAlias(KVOUnicodeString("Renamed"));
    InitOf(b.Document())->Init(1);
    EXPECT_EQ("PartBody", Alias(b.MainBody()));
    // The planes get their names in every row, also where the axis system keeps its own: the two
    // decisions are independent.
    for (int i = 0; i < c.planes; ++i) EXPECT_EQ(translated[i], Alias(planes[i]));
    EXPECT_EQ(c.renamed ? "Absolute Axis System" : "Renamed", Alias(axis));
  }
}

namespace {
using Outcome = KVOSpecFeature::UpdateBehaviour::Outcome;

// Two points under imports of two source points, read from a file.
struct Imports {
  KVOClassHandle<KVODocument> d = Read(SavedPart(
      6,
      R"(,{"id":2,"type":"HybridBody","alias":"Geometrical Set.1","children":[3,4,5,6]},)"
      R"({"id":3,"type":"GSMPoint","alias":"Source.1"},{"id":4,"type":"GSMPoint","alias":"Source.2"},)"
      R"({"id":5,"type":"MechanicalImport","alias":"Import.1","children":[7],)"
      R"("attributes":[{"name":"Source","kind":23,"refs":[3]}]},)"
      R"({"id":6,"type":"MechanicalImport","alias":"Import.2","children":[8],)"
      R"("attributes":[{"name":"Source","kind":23,"refs":[4]}]},)"
      R"({"id":7,"type":"GSMPoint","alias":"Imported.1"},{"id":8,"type":"GSMPoint","alias":"Imported.2"})"));
  // The initialisers run in declaration order, so d has to stay above the pointers that are looked
  // up in it.
  KVOSpecFeature* first = Named(d.get(), "Imported.1");
  KVOSpecFeature* second = Named(d.get(), "Imported.2");
  KVOSpecFeature* part = PartOf(d.get());
  // The imports take their inputs again at the next Init; the first source then computes as asked.
  void FirstSourceFails(Outcome outcome) {
    // The read's Init has already set both inputs; they are cleared so that a set input afterwards
    // can come from the next Init alone.
    for (KVOSpecFeature* f : {first, second}) f->SetFeatureAttr("Input", nullptr);
    Named(d.get(), "Source.1")->GetUpdateBehaviour() = {outcome, "no source"};
    // Marked out of date so that the next Init computes the source again and meets the outcome set
    // above.
    Named(d.get(), "Source.1")->MarkOutOfDate();
    part->SetAlias(KVOUnicodeString("Renamed"));
  }
};
}  // namespace

TEST(KVOPrtContInit, APlatformErrorOfOneMemberLeavesTheOthersTheirPasses) {
  TakeSaveLoadErrors();
  Imports p;
  ASSERT_TRUE(p.first && p.second);
  p.FirstSourceFails(Outcome::OtherError);
  InitOf(p.d.get())->Init(1);
  EXPECT_FALSE(p.first->GetFeatureAttr("Input"));
  EXPECT_TRUE(p.second->GetFeatureAttr("Input"));
  EXPECT_EQ(std::vector<std::string>{}, TakeSaveLoadErrors());
}

// No other error leaves Init: the document's reader would not survive it. It ends the passes and is
// reported as the document's load problem.
TEST(KVOPrtContInit, AnyOtherErrorEndsInitAsASaveLoadErrorOfTheDocument) {
  TakeSaveLoadErrors();
  Imports p;
  ASSERT_TRUE(p.first && p.second);
  p.FirstSourceFails(Outcome::OutOfMemory);
  EXPECT_NO_THROW(InitOf(p.d.get())->Init(1));
  // The second source is sound, so a missing input here comes from the passes ending at the first
  // failure, where the platform error above let them go on.
  EXPECT_FALSE(p.second->GetFeatureAttr("Input")) << "the passes ended";
  EXPECT_EQ(
      std::vector<std::string>{"ERR_0101: " + p.d->GetDisplayName() + " cannot be opened: std::bad_alloc"},
      TakeSaveLoadErrors());
}

TEST(KVOPrtContInit, OnlyATemplateLocksTheDocumentThatHoldsIt) {
  struct Case {
    const char* name;
    const char* referencedType;  // null: the attribute is missing
    bool locked;
  };
  // The lock depends on the type the RefTemplate attribute points to, not on the attribute being
  // there: the pad row has it too and stays free.
  const Case cases[] = {
      {"a template", "UserFeatureTemplate", true},
      {"a pad", "Pad", false},
      {"no template named", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string features = R"(,{"id":2,"type":"UserFeature","alias":"UserFeature.1")";
    if (c.referencedType) {
      features += R"(,"attributes":[{"name":"RefTemplate","kind":23,"refs":[3]}]},)";
      features += std::string(R"({"id":3,"type":")") + c.referencedType + R"(","alias":"Referenced"})";
    } else {
      features += "}";
    }
    KVOClassHandle<KVODocument> d = Read(
        SavedPart(6, features, "KVOPart", c.referencedType ? R"(,"children":[2,3])" : R"(,"children":[2])"));
    ASSERT_TRUE(d);
    int free = 1;
    KVOIObjectRightsInSession_var(Unk(d.get()))->QueryRights(free, 0);
    EXPECT_EQ(c.locked ? 0 : 1, free);
  }
}

TEST(KVOPrtContInit, TheContainersBesideThePartAreMadeOnlyOutsideAFileRead) {
  KVOClassHandle<KVODocument> made = New("KVOPart");
  KVOClassHandle<KVODocument> read = Read(SavedPart(6));
  for (const char* name : {"KVOSeeBodyCont", "KVOBRepModeContainer", "KVOPVGCont"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(made->FindContainer(name));
    EXPECT_FALSE(read->FindContainer(name));
  }
}

TEST(KVOPrtContInit, TheBRepModeNoticeShowsForDebugAndVerboseValuesUntilCancelled) {
  struct Case {
    const char* value;
    int answer;
    int notices;  // over two new parts
  };
  // The rows agree with a match on the beginnings debug and verb: debugging and verb show the
  // notice, ver is too short. Cancelling the first notice keeps the second part from showing one,
  // hence 1 instead of 2.
  const Case cases[] = {
      {"debug", KVODlgNotify::AnswerOK, 2},   {"debugging", KVODlgNotify::AnswerOK, 2},
      {"verbose", KVODlgNotify::AnswerOK, 2}, {"verb", KVODlgNotify::AnswerOK, 2},
      {"ver", KVODlgNotify::AnswerOK, 0},     {"", KVODlgNotify::AnswerOK, 0},
      {nullptr, KVODlgNotify::AnswerOK, 0},   {"debug", KVODlgNotify::AnswerCancel, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(undefined)");
    // A fresh process for each row, since a cancelled notice stays off and would silence the rows
    // after it. The function returns an empty text for success and otherwise what went wrong.
    KVOExpectInFreshProcess([&c]() -> std::string {
      KVOSetEnvOverride("BRepMode", c.value);
      const int answer = c.answer;
      KVODlgNotify::SetAnswerProvider([answer](const KVODlgNotifyRecord&) { return answer; });
      // The notices go at the next idle moment.
      KVOApplication app;
      // The documents are released at the end of each statement, before the idle moment, so the
      // notices have to come without them.
      for (int i = 0; i < 2; ++i) New("KVOPart");
      app.RunIdle();
      int notices = 0;
      for (const KVODlgNotifyRecord& r : KVODlgNotify::GetRecords()) {
        if (r.name != "Error PrtCont") continue;
        ++notices;
        if (r.title != "BRep mode" || r.text != KVOPrtContInit::BRepModeWarning()) return "another notice";
      }
      return notices == c.notices ? "" : "notices: " + std::to_string(notices);
    });
  }
}

TEST(KVOPrtContInit, TheOldWorkshopSwitchSkipsTheWireframeUpgradeForTheProcess) {
  const std::string file =
      SavedPart(6, R"(,{"id":2,"type":"GSMPoint","alias":"Point.1","properties":["OldWireframe"]})");
  // True means the upgrade was skipped, as the property is still on the point after the read. Each
  // call reads a new document from the same text, so one answer cannot carry over to the next
  // through the point.
  KVOExpectReadOncePerProcess("OLD_PRT_WORKSHOP", [&file] {
    KVOClassHandle<KVODocument> d = Read(file);
    return Named(d.get(), "Point.1")->HasProperty("OldWireframe") == 1;
  });
}
