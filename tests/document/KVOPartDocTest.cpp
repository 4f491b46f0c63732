// The part document: how it finds or makes its containers in each layout, what its initialisation
// makes, loads and subscribes, and what it answers of its roots, containers and save levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOCallOnExit.h"
#include "KVOCommand.h"
#include "KVOCommandSelector.h"
#include "KVOContainerCatalogManager.h"
#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVODocumentWriter.h"
#include "KVOEnv.h"
#include "KVOFrmLayout.h"
#include "KVOGeoFactoryProtected.h"
#include "KVOGofLevelManager.h"
#include "KVOGraphicPropertiesTransactionManager.h"
#include "KVOICatalogManager.h"
#include "KVOIDruPartType.h"
#include "KVOIMfLoadMode.h"
#include "KVOIPartDoc.h"
#include "KVOIPartGraph.h"
#include "KVOIPrdDocRoot.h"
#include "KVOIProduct.h"
#include "KVOIProperty.h"
#include "KVOIPrtContainer.h"
#include "KVOIStandardManager.h"
#include "KVOIStorageProperty.h"
#include "KVOInit.h"
#include "KVOPartDoc.h"
#include "KVOPartEdit.h"
#include "KVOPrdRootProduct.h"
#include "KVOSession.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestDocuments.h"
#include "KVOTestEnvironment.h"

namespace {
// A document read from a text, initialised as a file's would be; null with the failure recorded.
KVOClassHandle<KVODocument> Read(const std::string& text) {
  // Checked with EXPECT, since an ASSERT cannot be used in a function that returns a value. After
  // a failed read the caller gets an empty handle, so a test that goes on with it has to expect
  // one.
  KVODocument* read = nullptr;
  std::string error;
  EXPECT_EQ(S_OK, KVODocument::OpenText(text, "", "read.KVOPart", &read, error)) << error;
  return Held(read);
}

// A part of one feature, laid out as given; no product container, which only one layout may hold.
std::string LaidOut(const char* layout) {
  // The layout name is spliced in between two raw strings. The single feature has id 1, and the
  // roots list names that id, so the tests can take the part as the first root of the container.
  return std::string(R"({"format":"KVODocument","version":1,"kind":"KVOPart","layout":")") + layout +
         R"(","containers":{"KVOPrtCont":{"roots":[1],"features":[{"id":1,"type":"MechanicalPart","alias":"Part1"}]}}})";
}

// A new part saved and read again: its containers side by side, with its product container.
KVOClassHandle<KVODocument> SavedAndRead() {
  // The path is the same at each call, so a later call saves over the file of an earlier one.
  const std::string path = KVOTestTempDir() + "/side-by-side.KVOPart";
  std::string error;
  {
    // The inner scope drops the handle and Remove takes the document out before the same path is
    // opened, so the flags the tests see come from reading the file and not from the document that
    // was made.
    KVOClassHandle<KVODocument> made = New("KVOPart");
    EXPECT_EQ(S_OK, made->Save(path, error)) << error;
    KVODocument::Remove(made.get(), 0);
  }
  KVODocument* read = nullptr;
  EXPECT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  return Held(read);
}

// Goes from the interface to the implementing object, because the tests ask for flags and callback
// counts on the class itself. The pointer carries no reference: the caller has to hold the
// document for as long as it uses it.
KVOPartDoc* PartDocOf(KVODocument* d) {
  return KVOImplAs<KVOPartDoc>(KVOIPartDoc_var(Unk(d)).get());
}

// Whether a container answered by the document is the document's container of that name.
bool Is(KVOBaseUnknown* answered, KVODocument* d, const char* name) {
  // Implementations are compared, not the pointers themselves, since two interface pointers to one
  // object may differ. Both sides must be non-null, so a missing answer does not match a missing
  // container.
  KVOBaseUnknown* expected = d->FindContainer(name);
  return answered && expected && answered->GetImpl(0) == expected->GetImpl(0);
}

// Which container of the document an operation answers, "none" when it fails.
std::string Answered(KVOPartDoc* doc, HRESULT (KVOPartDoc::*get)(KVOBaseUnknown*&), KVODocument* d) {
  // Takes the getter as a member pointer, so that one table row can check the product, geometry
  // and B-rep getters alike. The result is a name and not a pointer, which makes a failed
  // comparison readable.
  KVOBaseUnknown* container = nullptr;
  const HRESULT hr = (doc->*get)(container);
  KVOBaseUnknown_var held;
  if (container) {
    // The handle takes its own reference before the one that came with the answer is given back.
    // In the other order the container could be left without a reference while it is still to be
    // compared.
    held = container;
    container->Release();  // the answer's reference
  }
  // A getter that fails must leave its output null. One that fails and still hands out a container
  // gives a text that no table row expects, so the comparison with "none" fails too.
  if (FAILED(hr)) return container ? "failed with a container" : "none";
  for (const char* name : {"KVOProdCont", "KVOPrtCont", "TVRGeom", "KVOMFBRP"})
    if (Is(held.get(), d, name)) return name;
  return "another";
}

// A null container answers false: the cast then yields null and the last line stops there. The
// layout test counts on this, as it asks for the product container of documents that have none.
bool HasRead(KVOBaseUnknown* container, const char* catalog) {
  KVOICatalogManager_var catalogs(container);
  auto* manager = dynamic_cast<KVOContainerCatalogManager*>(catalogs.get());
  return manager && manager->HasRead(catalog);
}

// The lists of this library count from 1, hence the loop from 1 up to and including Size. A
// document without a standard manager gives an empty list.
std::vector<std::string> Standards(KVODocument* d) {
  KVOListValKVOUnicodeString names;
  if (KVOIStandardManager_var manager = Unk(d)) manager->ListStandards(names);
  std::vector<std::string> texts;
  for (int i = 1; i <= names.Size(); ++i) texts.push_back(names[i].str());
  return texts;
}

// Resets the process-wide switches a test sets, whatever it ends with.
struct Environment {
  // The cache is emptied at the start too, so that a value cached by an earlier test does not hide
  // the override this one sets.
  Environment() { KVOResetEnvCache(); }
  ~Environment() {
    // The overrides go first and the cache after them. The other way round, a reading between the
    // two steps could cache an override again and carry it into the next test.
    KVOClearEnvOverrides();
    KVOResetEnvCache();
  }
};
}  // namespace

// Takes each way a document can come about through the same checks. The rows differ in their flags
// and in which container stands in for the product; the part container, its part and the
// Ostrel.feat catalog are expected of each row.
TEST(KVOPartDoc, EachLayoutIsFoundWithItsFlagsAndContainers) {
  struct Case {
    const char* name;
    std::function<KVOClassHandle<KVODocument>()> make;
    // In the order of the table: made rather than read, found in the compound container, the other
    // containers held under the part container, and the part container being the document's root.
    unsigned char isNew, inCompound, underPart, partIsRoot;
    int loadMode;
    // The container name expected from each getter, or "none" where the getter must fail.
    const char* product;
    const char* geometry;
    const char* brep;
    // Whether the product container has read its product model catalog. Only the new part is
    // expected to have it: the side-by-side document has a product container as well, but it was
    // loaded.
    bool productCatalog;
  };
  const Case cases[] = {
      {"new part", [] { return New("KVOPart"); }, 1, 1, 0, 0, 3, "KVOProdCont", "TVRGeom", "KVOMFBRP", true},
      {"new shape", [] { return New("KVOShape"); }, 1, 1, 0, 0, 3, "none", "TVRGeom", "KVOMFBRP", false},
      {"loaded, part container as root", [] { return Read(LaidOut("RootIsPart")); }, 0, 0, 1, 1, 3,
       "KVOPrtCont", "TVRGeom", "KVOMFBRP", false},
      // Found in the compound container, the document is held in product mode until its part
      // container's first initialisation puts it in edit mode.
      {"loaded, containers under the part container", [] { return Read(LaidOut("UnderPart")); }, 0, 1, 1, 0,
       3, "KVOPrtCont", "TVRGeom", "KVOMFBRP", false},
      {"loaded, containers side by side", SavedAndRead, 0, 1, 0, 0, 3, "KVOProdCont", "TVRGeom", "KVOMFBRP",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOClassHandle<KVODocument> d = c.make();
    ASSERT_TRUE(d);
    KVOPartDoc* doc = PartDocOf(d.get());
    ASSERT_TRUE(doc);
    EXPECT_EQ(1, doc->IsInitialized());
    EXPECT_EQ(1, doc->IsLookedUp());
    EXPECT_EQ(c.isNew, doc->IsNew());
    EXPECT_EQ(c.inCompound, doc->IsInCompound());
    EXPECT_EQ(c.underPart, doc->AreSubContainersUnderPart());
    EXPECT_EQ(c.partIsRoot, doc->IsPartContainerRoot());
    EXPECT_EQ(c.loadMode, doc->GetLoadModeNumber());
    // Without a product container of its own, a loaded document answers its part container here:
    // both the RootIsPart and the UnderPart rows expect KVOPrtCont. Only the new shape fails the
    // call.
    EXPECT_EQ(c.product, Answered(doc, &KVOPartDoc::GetProductContainer, d.get()));
    EXPECT_EQ("KVOPrtCont", Answered(doc, &KVOPartDoc::GetPartContainerAsContainer, d.get()));
    EXPECT_EQ(c.geometry, Answered(doc, &KVOPartDoc::GetGeometryContainer, d.get()));
    EXPECT_EQ(c.brep, Answered(doc, &KVOPartDoc::GetBRepContainer, d.get()));
    // Every document has its part; a new one's is named after the document.
    KVOIPrtContainer_var container = doc->GetPartContainer();
    ASSERT_TRUE(container);
    KVOSpecFeature* part = KVOSpecFeature::From(container->GetPart().get());
    ASSERT_TRUE(part);
    if (c.isNew) {
      EXPECT_EQ(doc->BuildPartName().str(), part->GetAlias().str());
    }
    // A loaded part container reads it too, for its knowledge types, when it is initialised.
    EXPECT_TRUE(HasRead(d->FindContainer("KVOPrtCont"), "Ostrel.feat"));
    // For the rows without a product container FindContainer gives null, which HasRead turns into
    // false, so one line serves all the rows.
    EXPECT_EQ(c.productCatalog, HasRead(d->FindContainer("KVOProdCont"), "ProductModel.feat"));
    // The containers kept for the open document alone are made with a new one only.
    EXPECT_EQ(c.isNew == 1, d->FindContainer("KVOSeeBodyCont") != nullptr);
    EXPECT_EQ(c.isNew == 1, d->FindContainer("KVOBRepModeContainer") != nullptr);
    EXPECT_EQ(c.isNew ? S_OK : E_FAIL, KVOIPartDoc_var(Unk(d.get()))->IsNewDocument());
  }
}

// ReadText stops before the initialisation that OpenText brings, which leaves the document in the
// state between the two. Being read must be known there already, or the initialisation could take
// a file for a new document and make containers and a part for it.
TEST(KVOPartDoc, AReadDocumentIsNotNewEvenBeforeItsInitialisation) {
  KVODocument* read = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocumentReader::ReadText(LaidOut("SideBySide"), &read, error)) << error;
  KVOClassHandle<KVODocument> d = Held(read);
  KVOPartDoc* doc = PartDocOf(d.get());
  ASSERT_TRUE(doc);
  EXPECT_EQ(0, doc->IsInitialized());
  EXPECT_EQ(E_FAIL, KVOIPartDoc_var(Unk(d.get()))->IsNewDocument());
}

// The text holds a B-rep container alone. The opening must fail, leave the output pointer null,
// and name the missing container in its message.
TEST(KVOPartDoc, AFileWithoutPartContainerIsRefusedAndNoPartIsMadeForIt) {
  const std::string text =
      R"({"format":"KVODocument","version":1,"kind":"KVOPart","containers":{"KVOMFBRP":{"roots":[],"features":[]}}})";
  KVODocument* read = nullptr;
  std::string error;
  EXPECT_EQ(E_FAIL, KVODocument::OpenText(text, "", "nopart.KVOPart", &read, error));
  EXPECT_EQ(nullptr, read);
  EXPECT_NE(std::string::npos, error.find("KVOPrtCont")) << error;
}

// Runs the same read with the switch unset and then set. Without it the part stays as the file has
// it and no error is collected; with it the part gains its MainBody and one error is left for the
// user.
TEST(KVOPartDoc, APartWithoutItsShapeRepresentationGetsOneBackAndTheUserIsTold) {
  Environment restore;
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    // Being set is what turns the switch on, not its value: "0" is chosen here and the repair is
    // still expected.
    KVOSetEnvOverride("KVOQX_RestoreRep", on ? "0" : nullptr);
    KVOResetEnvCache();
    // Taking the errors empties the collection, so the count further down covers this read alone.
    KVOSession::GetPtrSession()->TakeSaveLoadErrors();
    KVOClassHandle<KVODocument> d = Read(LaidOut("RootIsPart"));
    KVOSpecFeature* part = d->GetSpecContainerImpl()->GetRoots()[0];
    EXPECT_EQ(on, part->GetFeatureAttr("MainBody") != nullptr);
    const std::vector<KVOSession::CollectedError> errors = KVOSession::GetPtrSession()->TakeSaveLoadErrors();
    ASSERT_EQ(on ? 1u : 0u, errors.size());
    if (!on) continue;
    EXPECT_EQ("ERR_0011", errors[0].key);
    // The error points at mark 3 of the session's collected error, as a list of one.
    EXPECT_EQ(std::vector<int>{3}, errors[0].marks);
    EXPECT_EQ("read.KVOPart: the part had no shape representation; one was added.", errors[0].text);
  }
  // Only a part whose container is the document's root is repaired.
  KVOSetEnvOverride("KVOQX_RestoreRep", "");
  KVOResetEnvCache();
  KVOClassHandle<KVODocument> d = Read(LaidOut("UnderPart"));
  EXPECT_EQ(nullptr, d->GetSpecContainerImpl()->GetRoots()[0]->GetFeatureAttr("MainBody"));
  // Empties the collection again, so that nothing from this read is counted by a later test.
  KVOSession::GetPtrSession()->TakeSaveLoadErrors();
}

// The containers are removed before Init runs. Init must still end as done, without making a part
// container to replace the lost one, and questions that need a container must fail.
TEST(KVOPartDoc, ADocumentWhoseContainersWentIsInitialisedAndGetsNoneAgain) {
  KVODocument* made = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOPart", &made));
  KVOClassHandle<KVODocument> d = Held(made);
  d->RemoveContainers();
  KVOInit_var(Unk(d.get()))->Init(0);
  KVOPartDoc* doc = PartDocOf(d.get());
  EXPECT_EQ(1, doc->IsInitialized());
  EXPECT_FALSE(doc->GetPartContainer());
  EXPECT_EQ(nullptr, d->FindContainer("KVOPrtCont"));
  // Starts from values that no real tolerance has, so the last check can tell that the failing
  // call left its output alone.
  KVOTolerance tolerance(-1, -1);
  EXPECT_EQ(E_FAIL, KVOIDruPartType_var(Unk(d.get()))->GetTolerance(tolerance));
  EXPECT_EQ(KVOTolerance(-1, -1), tolerance);
}

// A second subscription would make the document react twice to each event, and a second part would
// leave the container with two. The callback count and the part count are therefore both compared
// after Init has run again.
TEST(KVOPartDoc, InitRunTwiceMakesOnePartAndSubscribesOnce) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOPartDoc* doc = PartDocOf(d.get());
  ASSERT_TRUE(doc);
  const int subscribed = doc->CountCallbacks();
  EXPECT_EQ(7, subscribed) << "five document events and the graphic-property transaction's begin and end";
  KVOInit_var(Unk(d.get()))->Init(0);
  EXPECT_EQ(subscribed, doc->CountCallbacks());
  // Adds up the answers of IsSubTypeOf over all the features of the container, so a part made a
  // second time would show even if it were not a root.
  int parts = 0;
  for (KVOSpecFeature* f : d->GetSpecContainerImpl()->AllFeatures())
    parts += f->IsSubTypeOf("MechanicalPart");
  EXPECT_EQ(1, parts);
}

// The document subscribes to the graphic-property transactions, whose manager outlives it. It goes
// while a transaction is open, so the end arrives when there is no document left to receive it.
TEST(KVOPartDoc, ATransactionAfterTheDocumentWentReachesNothing) {
  KVOGraphicPropertiesTransactionManager* transactions = KVOGraphicPropertiesTransactionManager::Get();
  // Gives back the reference from Get however the test ends.
  KVOCallOnExit release([transactions] { transactions->Release(); });
  {
    KVOClassHandle<KVODocument> d = New("KVOPart");
    transactions->BeginTransaction();
    KVODocument::Remove(d.get(), 0);
  }
  // Under the sanitizers, a call into the freed document fails here.
  transactions->EndTransaction();
  // A whole further transaction sends a begin as well as an end, so both subscriptions are shown
  // to be gone.
  transactions->BeginTransaction();
  transactions->EndTransaction();
}

// Runs in a process of its own, because the level is read once a process and other tests of this
// program make documents too. Failures are gathered into one text, so a wrong case does not hide
// those after it.
TEST(KVOPartDoc, TheLayersAndFiltersLevelDecidesItsStandardOnceAProcess) {
  KVOExpectInFreshProcess([]() -> std::string {
    Environment restore;
    struct Case {
      const char* value;  // null: unset
      bool loaded;
    };
    // The leading digits decide: "12abc" counts as 12 and loads the standard, while "abc" has no
    // digits and does not. Unset loads it as well, whereas 7 is too low.
    const Case cases[] = {{nullptr, true}, {"7", false}, {"12abc", true}, {"abc", false}};
    std::string failed;
    auto layers = [](KVODocument* d) {
      const std::vector<std::string> held = Standards(d);
      return std::find(held.begin(), held.end(), "KVOStdLayersAndFilters") != held.end();
    };
    for (const Case& c : cases) {
      // Drops the level the previous case left in the cache; without this, each case after the
      // first would be judged by the first one's value.
      KVOResetEnvCache();
      KVOSetEnvOverride("LAYERS_AND_FILTERS_LEVEL", c.value);
      KVOClassHandle<KVODocument> d = New("KVOPart");
      if (layers(d.get()) != c.loaded) failed += std::string(c.value ? c.value : "unset") + " wrong; ";
      // Read once: a later value is not seen by the next new document.
      KVOSetEnvOverride("LAYERS_AND_FILTERS_LEVEL", c.loaded ? "1" : "9");
      // The next document is of the other kind, which shows that parts and shapes share the one
      // reading.
      KVOClassHandle<KVODocument> next = New("KVOShape");
      if (layers(next.get()) != c.loaded)
        failed += std::string(c.value ? c.value : "unset") + " read again; ";
    }
    return failed;
  });
}

TEST(KVOPartDoc, TheMechanicalStandardIsLoadedForANewDocumentOnly) {
  KVOClassHandle<KVODocument> made = New("KVOPart");
  std::vector<std::string> held = Standards(made.get());
  EXPECT_NE(held.end(), std::find(held.begin(), held.end(), "KVOStdMechanicalDesign"));
  KVOClassHandle<KVODocument> read = Read(LaidOut("SideBySide"));
  // The whole list is compared with an empty one, so a read document must hold neither the
  // mechanical standard nor the layers and filters one.
  EXPECT_EQ(std::vector<std::string>{}, Standards(read.get()));
}

// The name of the command that makes a document decides the origin its edit starts with: 1, 2, or
// 0 for a command that is not known as a creating one.
TEST(KVOPartDoc, TheCreatingCommandGivesTheDocumentEditItsOrigin) {
  KVOApplication app;  // ends the creating commands
  KVOClassHandle<KVOApplicationFrame> frame(new KVOApplicationFrame);
  KVOClassHandle<KVOFrmLayout> layout(new KVOFrmLayout);
  auto* selector = new KVOCommandSelector;
  KVOCommandSelector::SetDefaultCommandSelectorInstance(selector);
  // Declared last and so run first: the selector is asked to go while the application, the frame
  // and the layout still stand. It is held by no handle, so this request is what ends it.
  KVOCallOnExit unset([selector] { selector->RequestDelayedDestruction(); });
  // "NewPartAndSketchX" gives 0 although it begins with a known name, so the whole name has to
  // match.
  const std::pair<const char*, int> cases[] = {{"NewBox", 1},
                                               {"NewPartAndSketch", 1},
                                               {"KVOW7MCreationAndActivationCmd", 1},
                                               {"KVONewFromCommand", 2},
                                               {"NewPartAndSketchX", 0},
                                               {"Open", 0}};
  for (const auto& [command, origin] : cases) {
    SCOPED_TRACE(command);
    KVODocument* made = nullptr;
    ASSERT_EQ(S_OK, frame->NewDocument("KVOPart", KVOString(command), &made));
    KVOClassHandle<KVODocument> d = Held(made);
    auto* edit = KVOImplAs<KVOPartEdit>(KVOIPartGraph_var(Unk(d.get())).get());
    ASSERT_TRUE(edit);
    EXPECT_EQ(origin, edit->GetCreationOrigin());
  }
}

// Each occurrence of the kind's extension is cut out, wherever it stands: "x.KVOPartial.KVOPart"
// loses ".KVOPart" twice and leaves "x" and "ial", thus "xial". Only the document's own kind
// counts, so a shape keeps ".KVOPart" in its name.
TEST(KVOPartDoc, ThePartNameIsTheDisplayNameWithoutEveryExtension) {
  const struct {
    const char* kind;
    const char* fileName;
    const char* part;
  } cases[] = {{"KVOPart", "bracket.KVOPart", "bracket"},
               {"KVOPart", "a.KVOPart.KVOPart", "a"},
               {"KVOPart", "x.KVOPartial.KVOPart", "xial"},
               {"KVOShape", "s.KVOShape", "s"},
               {"KVOShape", "b.KVOPart", "b.KVOPart"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    KVOClassHandle<KVODocument> d = New(c.kind);
    ASSERT_EQ(S_OK, d->SetDocumentName(KVOUnicodeString(c.fileName)));
    EXPECT_EQ(c.part, PartDocOf(d.get())->BuildPartName().str());
  }
}

TEST(KVOPartDoc, ANewPartsProductTakesThePartNameAsItsNumber) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOPartDoc* doc = PartDocOf(d.get());
  // The list belongs to the caller, hence the unique_ptr, and its first element is at index 1.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> roots(KVOIPrdDocRoot_var(Unk(d.get()))->GiveDocRoots());
  ASSERT_EQ(1, roots->Size());
  KVOIProduct_var product((*roots)[1]);
  ASSERT_TRUE(product);
  EXPECT_EQ(doc->BuildPartName().str(), product->GetPartNumber().str());
  EXPECT_EQ(1, KVOIProperty_var(product)->HasProperty("FromKVOPart"));
}

// Only a document with exactly one product numbers it after its part: with none there is nothing to
// number, and with several the part cannot tell which product stands for it.
TEST(KVOPartDoc, TheOneProductOfADocumentTakesThePartNameAsItsNumber) {
  // The number of products is varied through the file and not on the open document, so that
  // SetProductPartNumber meets documents as a read leaves them.
  struct Case {
    const char* kind;
    int products;
    const char* displayName;  // a Windows folder path, a slash path, or a file name
    const char* part;
    std::vector<std::string> numbers;
  };
  // BuildPartName must drop the folders of both path styles before it cuts the extension:
  // "C:\parts\bracket.KVOPart" and a slash path both come down to the bare name.
  const Case cases[] = {
      {"KVOPart", 1, "C:\\parts\\bracket.KVOPart", "bracket", {"bracket"}},
      {"KVOPart", 1, "/home/user/parts/a.KVOPart.KVOPart", "a", {"a"}},
      {"KVOPart", 0, "C:\\parts\\bracket.KVOPart", "bracket", {}},
      {"KVOPart", 2, "C:\\parts\\bracket.KVOPart", "bracket", {"Old", "Second"}},
      {"KVOShape", 0, "/home/user/s.KVOShape", "s", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.displayName) + " with " + std::to_string(c.products) + " products");
    // The products are those its file holds, read back under the display name given.
    std::string text;
    {
      KVOClassHandle<KVODocument> made = New(c.kind);
      // A shape has no product container, so this block is skipped for it and its list of numbers
      // stays empty.
      if (KVOSpecContainer* products = made->GetProductContainerImpl()) {
        ASSERT_EQ(1u, products->GetRoots().size());
        KVOSpecFeature* own = products->GetRoots()[0];
        // Gives the product a number unlike the part name. With two products the expected "Old"
        // and "Second" then prove that neither was renumbered, and with one product "bracket"
        // proves that it was.
        ASSERT_EQ(S_OK, KVOIProduct_var(static_cast<KVOISpecObject*>(own))->SetPartNumber(KVOString("Old")));
        if (c.products == 0) products->RemoveRoot(own);
        if (c.products == 2) {
          ASSERT_TRUE(KVOPrdRootProduct::Make(products, "Second"));
        }
      }
      text = KVODocumentWriter::WriteText(*made.get());
      // The made document goes before its text is read back, and only the text leaves the scope.
      KVODocument::Remove(made.get(), 0);
    }
    KVODocument* read = nullptr;
    std::string error;
    ASSERT_EQ(S_OK, KVODocument::OpenText(text, "", c.displayName, &read, error)) << error;
    KVOClassHandle<KVODocument> d = Held(read);
    KVOPartDoc* doc = PartDocOf(d.get());
    ASSERT_TRUE(doc);
    const KVOUnicodeString name = doc->BuildPartName();
    EXPECT_EQ(c.part, name.str());
    doc->SetProductPartNumber(name);
    std::vector<std::string> numbers;
    if (KVOSpecContainer* products = d->GetProductContainerImpl())
      for (KVOSpecFeature* product : products->GetRoots())
        numbers.push_back(KVOIProduct_var(static_cast<KVOISpecObject*>(product))->GetPartNumber().str());
    EXPECT_EQ(c.numbers, numbers);
  }
}

TEST(KVOPartDoc, TheRootsFollowTheDocumentKindProductAndLevel) {
  // The level is shared by the whole process, so it is put back even when an ASSERT leaves the
  // test early.
  struct Reset {
    ~Reset() { KVOGofLevelManager::SetPartR201(0); }
  } reset;
  // Turns the roots into texts to compare: the part container by that name, a feature as its type
  // and alias, such as "MechanicalPart Part1". A root that is neither adds nothing to the list.
  auto roots = [](KVODocument* d) {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> list(KVOIPrdDocRoot_var(Unk(d))->GiveDocRoots());
    std::vector<std::string> named;
    for (int i = 1; i <= list->Size(); ++i) {
      KVOBaseUnknown* r = (*list)[i].get();
      if (Is(r, d, "KVOPrtCont"))
        named.push_back("part container");
      else if (KVOSpecFeature* f = KVOSpecFeature::From(r))
        named.push_back(std::string(f->IsA()) + " " + f->GetAlias().str());
    }
    return named;
  };
  KVOClassHandle<KVODocument> shape = New("KVOShape");
  EXPECT_EQ(std::vector<std::string>{"MechanicalPart " + PartDocOf(shape.get())->BuildPartName().str()},
            roots(shape.get()));
  KVOClassHandle<KVODocument> part = New("KVOPart");
  ASSERT_EQ(1u, roots(part.get()).size());
  // Searching backwards from position 0 can match only at the very start, so this tests that the
  // text begins with "Product ". The alias after it is left open.
  EXPECT_EQ(0u, roots(part.get())[0].rfind("Product ", 0));
  // Without a product the level decides: nothing, or the part in edit mode and its container otherwise.
  KVOClassHandle<KVODocument> asRoot = Read(LaidOut("RootIsPart"));
  KVOClassHandle<KVODocument> under = Read(LaidOut("UnderPart"));
  EXPECT_EQ(std::vector<std::string>{}, roots(asRoot.get()));
  KVOGofLevelManager::SetPartR201(1);
  EXPECT_EQ(std::vector<std::string>{"MechanicalPart Part1"}, roots(asRoot.get()));
  EXPECT_EQ(std::vector<std::string>{"MechanicalPart Part1"}, roots(under.get()));
  // The document was read into mode 3, where its part is the root. Leaving that mode changes the
  // answer to the container at the next call, so the roots are worked out anew and not kept.
  KVOIMfLoadMode_var(Unk(under.get()))->SwitchToMode(2);
  EXPECT_EQ(std::vector<std::string>{"part container"}, roots(under.get()));
}

TEST(KVOPartDoc, UnderTheOpenProductSwitchALoadedPartWithoutProductGetsOne) {
  Environment restore;
  // The file has a product container, but an empty one: there is room for a product and none in
  // it, which is the case the switch is about.
  const std::string text =
      R"({"format":"KVODocument","version":1,"kind":"KVOPart","containers":{"KVOPrtCont":{"roots":[1],)"
      R"("features":[{"id":1,"type":"MechanicalPart","alias":"Part1"}]},"KVOProdCont":{"roots":[],"features":[]}}})";
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    KVOSetEnvOverride("QX_OPEN_PROD", on ? "" : nullptr);
    KVOResetEnvCache();
    KVOClassHandle<KVODocument> d = Read(text);
    KVOIPrdDocRoot_var roots(Unk(d.get()));
    std::unique_ptr<KVOListValKVOBaseUnknown_var> first(roots->GiveDocRoots());
    ASSERT_EQ(on ? 1 : 0, first->Size());
    if (!on) continue;
    KVOIProduct_var product((*first)[1]);
    ASSERT_TRUE(product);
    EXPECT_EQ(1, KVOIProperty_var(product)->HasProperty("FromKVOPart"));
    EXPECT_EQ(1, KVOIProperty_var(product)->is_property_defined("IsRoot"));
    KVOBaseUnknown_var shown;
    // The product made must stand for the part that was read, so its shape representation is
    // compared with the first root of the part container.
    EXPECT_EQ(S_OK, product->GetShapeRep(shown, 0));
    EXPECT_EQ(KVOSpecFeature::From(shown.get()), d->GetSpecContainerImpl()->GetRoots()[0]);
    // Found again, not made twice.
    std::unique_ptr<KVOListValKVOBaseUnknown_var> again(roots->GiveDocRoots());
    ASSERT_EQ(1, again->Size());
    EXPECT_EQ((*first)[1].get(), (*again)[1].get());
    // The container is counted as well, since a second product could be made without showing among
    // the document's roots.
    EXPECT_EQ(1u, d->GetProductContainerImpl()->GetRoots().size());
  }
}

// The level is the number of release entries, not a number read from them: fifteen bare "R" give
// 15. "SP1" and "R3SP2" do not count, so the first row comes to 3. Sixteen entries give 18, not
// 16.
TEST(KVOPartDoc, TheLastSaveLevelCountsTheStoredReleases) {
  struct Case {
    std::vector<std::string> flags;
    HRESULT answer;
    int version, level;
  };
  std::vector<std::string> sixteen(16, "R"), fifteen(15, "R");
  const Case cases[] = {{{"R1", "R2", "SP1", "R3", "R3SP2"}, S_OK, 5, 3},
                        {fifteen, S_OK, 5, 15},
                        {sixteen, S_OK, 5, 18},
                        {{"SP1"}, E_FAIL, -1, -1},
                        {{}, E_FAIL, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags.size());
    KVOClassHandle<KVODocument> d = Read(LaidOut("SideBySide"));
    d->EditHeader().projectFlags = c.flags;
    // Reset for each row to values that no success gives, so the failing rows show that both
    // outputs are left untouched.
    int version = -1, level = -1;
    EXPECT_EQ(c.answer, KVOIPartDoc_var(Unk(d.get()))->GetLastSaveLevel(version, level));
    EXPECT_EQ(c.version, version);
    EXPECT_EQ(c.level, level);
  }
  int version = 0, level = 0;
  // The new document is held only by a temporary, which lives until the end of this statement and
  // so through the call. It answers 18, as sixteen stored releases do.
  EXPECT_EQ(S_OK, KVOIPartDoc_var(Unk(New("KVOPart").get()))->GetLastSaveLevel(version, level));
  EXPECT_EQ(5, version);
  EXPECT_EQ(18, level);
}

TEST(KVOPartDoc, TheTemplateAndProductTests) {
  KVOClassHandle<KVODocument> d = New("KVOPart");
  KVOIDruPartType_var type(Unk(d.get()));
  ASSERT_TRUE(type);
  // Starts at 7, which is neither answer, so the 0 below must have been written by the call.
  unsigned char isTemplate = 7;
  // The call answers "no" by its result too: 1 for a document that is not a template, S_OK for one
  // that is.
  EXPECT_EQ(1, type->IsTemplate(isTemplate));
  EXPECT_EQ(0, isTemplate);
  KVOIStorageProperty* descriptor = nullptr;
  ASSERT_EQ(S_OK, d->GetDocumentDescriptor(descriptor));
  KVOBaseUnknown* set = nullptr;
  ASSERT_EQ(S_OK, descriptor->GetPropertySet("KVOUserProperties", set));
  // The property is set without a value: its presence in the user properties is enough to make the
  // document a template, and the next call sees it at once.
  KVOIProperty_var(set)->SetProperty("GofTemplatePart");
  set->Release();
  descriptor->Release();
  EXPECT_EQ(S_OK, type->IsTemplate(isTemplate));
  EXPECT_EQ(1, isTemplate);

  KVOTolerance tolerance(-1, -1);
  EXPECT_EQ(S_OK, type->GetTolerance(tolerance));
  EXPECT_EQ(KVOTolerance(1e-3, 1.0), tolerance);
  // Both tolerances follow the scale of the geometry factory: times 10, 1e-3 becomes 1e-2 and 1.0
  // becomes 10.0.
  KVOGeoFactoryProtected_var(d->FindContainer("TVRGeom"))->SetToleranceScale(10.0);
  EXPECT_EQ(S_OK, type->GetTolerance(tolerance));
  EXPECT_EQ(KVOTolerance(1e-2, 10.0), tolerance);

  unsigned char withoutProduct = 7;
  EXPECT_EQ(S_OK, type->IsWithoutProduct(withoutProduct));
  EXPECT_EQ(0, withoutProduct);
  KVOClassHandle<KVODocument> shape = New("KVOShape");
  EXPECT_EQ(S_OK, KVOIDruPartType_var(Unk(shape.get()))->IsWithoutProduct(withoutProduct));
  EXPECT_EQ(1, withoutProduct);
}
