// What the containers of a document give their initialisation: the feature catalogs of the resources,
// their instances by name, and the object modeler's formats, automatic save and removal check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "InstanceByName.h"
#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOFormat.h"
#include "KVOICatalogManager.h"
#include "KVOICkeParmFactory.h"
#include "KVOIContainer.h"
#include "KVOISpecObject.h"
#include "KVOMetaClass.h"
#include "KVOOmbAutoSaveManager.h"
#include "KVOOmbDocCheckServices.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

namespace {
// The handle is empty when the container found does not answer the interface, so the tests check
// it before use.
KVOICatalogManager_var ManagerOf(KVODocument* doc, const char* container) {
  return KVOICatalogManager_var(doc->FindContainer(container));
}

// Gives -1 when the catalog is no container or cannot list its members, which keeps a failure
// apart from a real container with 0 members.
int MembersOf(const KVOBaseUnknown_var& catalog) {
  KVOIContainer_var container(catalog.get());
  KVOListValKVOBaseUnknown_var members;
  if (!container || FAILED(container->ListMembersHere("KVOISpecObject", members))) return -1;
  return members.Size();
}
}  // namespace

// The catalogs come back in two shapes: the literals through the part container's own parameter
// factory, the mechanical types as a container of features. The client name passed to GetCatalog
// says which interface the caller wants, and a name the result does not answer gives an empty
// handle.
TEST(KVOICatalogManager, ACatalogIsReadFromTheResourcesByItsFileName) {
  KVOPartBuilder b;
  KVOICatalogManager_var part = ManagerOf(b.Document(), "KVOPrtCont");
  ASSERT_TRUE(part);

  // The literals are given through the container's parameter factory, which declares them.
  KVOICkeParmFactory_var literals(part->GetCatalog("Literals.feat", "KVOICkeParmFactory").get());
  ASSERT_TRUE(literals);
  EXPECT_EQ(S_OK, literals->RegisterLiteralTypes());
  // The metaclass is looked up after RegisterLiteralTypes, since that call is what is expected to
  // declare the literal types.
  EXPECT_NE(nullptr, KVOMetaClass::Find("LengthParameter"));

  // The mechanical types as a container of one feature a type, each of its own type, made once.
  KVOBaseUnknown_var types = part->GetCatalog("Ostrel.feat", "KVOIContainer");
  ASSERT_TRUE(types);
  // A lower bound, so that types can be added to the catalog without changing this test.
  EXPECT_GT(MembersOf(types), 50);
  KVOIContainer_var catalog(types.get());
  KVOListValKVOBaseUnknown_var tools;
  ASSERT_EQ(S_OK, catalog->ListMembersHere("MechanicalTool", tools));
  ASSERT_LE(1, tools.Size());
  EXPECT_STREQ("MechanicalTool", KVOISpecObject_var(tools[1].get())->GetType());
  // The implementations are compared, not the handles: a second request must reach the same object
  // and not read the file into a new one.
  EXPECT_EQ(types->GetImpl(0), part->GetCatalog("Ostrel.feat", "KVOIContainer")->GetImpl(0));

  KVOICatalogManager_var brep = ManagerOf(b.Document(), "KVOMFBRP");
  ASSERT_TRUE(brep);
  // Exactly 0 matters here, since MembersOf would give -1 if the catalog had not been opened at
  // all.
  EXPECT_EQ(0, MembersOf(brep->GetCatalog("ProductModel.feat", "KVOIContainer"))) << "it declares nothing";

  struct Case {
    const char* file;
    const char* client;
  };
  // Rows cover a missing file, paths that lead out of the resources, a name starting with a dot,
  // empty and null arguments, and an interface the result does not answer. Each must give an empty
  // handle, so callers have one thing to test.
  const Case refused[] = {
      {"NoSuchCatalog.feat", "KVOIContainer"},        // missing
      {"../resources/Ostrel.feat", "KVOIContainer"},  // outside the resources
      {"/etc/passwd", "KVOIContainer"},
      {".hidden.feat", "KVOIContainer"},
      {"", "KVOIContainer"},
      {nullptr, "KVOIContainer"},
      {"Ostrel.feat", nullptr},
      {"Literals.feat", "KVOIPrtPart"},  // not answered by the container
  };
  for (const Case& c : refused)
    EXPECT_FALSE(part->GetCatalog(c.file, c.client))
        << (c.file ? c.file : "null") << " / " << (c.client ? c.client : "null");
  // The B-Rep container has no parameter factory to give the literals through.
  EXPECT_FALSE(brep->GetCatalog("Literals.feat", "KVOICkeParmFactory"));
}

TEST(KVOICatalogManager, AnUnreadableCatalogAnswersNothing) {
  const std::string resources = KVOTestTempDir() + "/broken-catalogs";
  std::filesystem::create_directories(resources);
  // A type whose base is declared nowhere makes the file malformed. It has the name of a real
  // catalog, so the same request that succeeds above must fail here.
  std::ofstream(resources + "/Ostrel.feat") << "Pad : NoSuchBase\n";
  KVOPartBuilder b;
  // The document and its manager are made before the override, so just the two requests below meet
  // the broken folder.
  KVOICatalogManager_var part = ManagerOf(b.Document(), "KVOPrtCont");
  KVOSetEnvOverride("KVO_RESOURCE_DIR", resources.c_str());
  // The override belongs to the process. Removing it on exit lets later tests find the real
  // resources again.
  KVOCallOnExit restore([] { KVORemoveEnvOverride("KVO_RESOURCE_DIR"); });
  EXPECT_FALSE(part->GetCatalog("Ostrel.feat", "KVOIContainer")) << "malformed";
  // The folder holds nothing but Ostrel.feat, so the literals fail because their file is absent
  // and not because it is malformed.
  EXPECT_FALSE(part->GetCatalog("Literals.feat", "KVOICkeParmFactory")) << "missing";
}

// Two features share the name, with another between them, so the list must skip the middle one and
// keep the order of creation.
TEST(InstanceByName, TheFeaturesOfThatNameInTheContainer) {
  KVOPartBuilder b;
  KVOSpecContainer* products = b.Document()->AddProductContainer();
  KVOSpecFeature* first = products->CreateFeature("Product", "PRDCTXREPO");
  products->CreateFeature("Product", "Other");
  KVOSpecFeature* second = products->CreateFeature("Product", "PRDCTXREPO");
  KVOBaseUnknown* container = static_cast<KVOIContainer*>(products);
  // The caller owns the list that InstanceByName returns, hence the unique_ptr here and in the
  // loop below.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> found(InstanceByName("PRDCTXREPO", container));
  ASSERT_EQ(2, found->Size());
  EXPECT_EQ(first, KVOSpecFeature::From((*found)[1].get()));
  EXPECT_EQ(second, KVOSpecFeature::From((*found)[2].get()));
  // "PRDCTX" is the beginning of a name that exists, so it shows that whole names are compared. No
  // match, a null name and a null container all give an empty list that still has to be freed, not
  // a null pointer.
  for (auto* none : {InstanceByName("PRDCTX", container), InstanceByName(nullptr, container),
                     InstanceByName("PRDCTXREPO", nullptr)}) {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> owned(none);
    ASSERT_NE(nullptr, owned);
    EXPECT_EQ(0, owned->Size());
  }
}

// The session is opened before the first bind. Binding the same name twice must give the same
// pointer, which is also the one the registry holds, while empty and null names bind nothing.
TEST(KVOFormat, TheObjectModelersFormatsBindOnce) {
  ASSERT_EQ(S_OK, KVOFormat::OpenSession());
  const KVOFormat* spec = ORVIXBindNativeFormat("ORVIX_SPEC");
  ASSERT_NE(nullptr, spec);
  EXPECT_EQ("", spec->GetDescription());
  EXPECT_EQ(spec, ORVIXBindNativeFormat("ORVIX_SPEC"));
  EXPECT_EQ(spec, KVOFormat::GetRegisteredFormat("ORVIX_SPEC"));
  EXPECT_EQ(nullptr, ORVIXBindNativeFormat(""));
  EXPECT_EQ(nullptr, ORVIXBindNativeFormat(nullptr));
}

// The manager is one object for the process, so what it records would outlast this test. The test
// goes through off, on, off and on again to show which calls need it running and what a stop
// discards.
TEST(KVOOmbAutoSaveManager, DocumentsAndTheirModesAreKeptOnlyWhileItRuns) {
  KVOOmbAutoSaveManager* manager = KVOOmbAutoSaveManager::GetAutoSaveManager();
  ASSERT_EQ(manager, KVOOmbAutoSaveManager::GetAutoSaveManager());
  // Registered before the first assertion that can leave the test early, so the manager is off
  // again however the test ends.
  KVOCallOnExit off([manager] { manager->SetAutoSaveStatus(0); });
  // Starts at a value that is neither 0 nor 1, so the 0 read below must have been written by the
  // call.
  unsigned char status = 9;
  ASSERT_EQ(S_OK, manager->GetAutoSaveStatus(status));
  EXPECT_EQ(0, status) << "off unless switched on";
  KVOPartBuilder one, two;
  KVOListPtrKVODocument listed;
  EXPECT_EQ(E_FAIL, manager->AddDocInAutoSaveData(one.Document()));
  EXPECT_EQ(E_FAIL, manager->GetListDocsInAutoSaveData(listed));
  EXPECT_EQ(E_FAIL, manager->SetDocMode("DOC1.KVOPart", "EditMode"));
  EXPECT_EQ(E_FAIL, manager->StoreCurrentDocInitContext(1));

  manager->SetAutoSaveStatus(1);
  ASSERT_EQ(S_OK, manager->GetAutoSaveStatus(status));
  EXPECT_EQ(1, status);
  EXPECT_EQ(E_INVALIDARG, manager->AddDocInAutoSaveData(nullptr));
  {
    KVOPartBuilder closed;
    // The order given is two, closed, one, two. The repeat of two adds no entry, and closed drops
    // out when its builder goes at the end of the block, which leaves two at 1 and one at 2.
    for (KVODocument* d : {two.Document(), closed.Document(), one.Document(), two.Document()})
      EXPECT_EQ(S_OK, manager->AddDocInAutoSaveData(d));
  }
  ASSERT_EQ(S_OK, manager->GetListDocsInAutoSaveData(listed));
  ASSERT_EQ(2, listed.Size()) << "each once, and a closed document no more";
  EXPECT_EQ(two.Document(), listed[1]);
  EXPECT_EQ(one.Document(), listed[2]);
  EXPECT_EQ(2, listed.Locate(one.Document()));

  EXPECT_EQ(E_INVALIDARG, manager->SetDocMode("", "EditMode"));
  // The mode is kept by document name and needs no such document to be open: no document was added
  // under this name here.
  ASSERT_EQ(S_OK, manager->SetDocMode("DOC2.KVOPart", "EditMode"));
  KVOUnicodeString mode;
  ASSERT_EQ(S_OK, manager->GetDocMode("DOC2.KVOPart", mode));
  EXPECT_EQ("EditMode", mode.str());
  // DOC1 was given its mode while the manager was off, so that refused call must have left nothing
  // behind.
  EXPECT_EQ(E_FAIL, manager->GetDocMode("DOC1.KVOPart", mode));
  EXPECT_EQ(E_INVALIDARG, manager->StoreCurrentDocInitContext(2));
  EXPECT_EQ(S_OK, manager->StoreCurrentDocInitContext(1));
  // Three calls were made to store a context: one while the manager was off, one with the refused
  // value 2, and one that succeeded. The count of 1 shows that the failures stored nothing.
  EXPECT_EQ(1, manager->GetStoredInitContextCount());

  manager->SetAutoSaveStatus(0);
  manager->SetAutoSaveStatus(1);
  // A new list is used so that a size of 0 cannot be mixed up with what the earlier list still
  // holds.
  KVOListPtrKVODocument after;
  ASSERT_EQ(S_OK, manager->GetListDocsInAutoSaveData(after));
  EXPECT_EQ(0, after.Size()) << "switching it off forgets them";
  EXPECT_EQ(E_FAIL, manager->GetDocMode("DOC2.KVOPart", mode));
}

TEST(KVOOmbDocCheckServices, TheRemovalCheckLetsTheRemovalGoOn) {
  KVOPartBuilder b;
  // The document is passed through its KVOIProviders base, as the call takes a general object and
  // not a document.
  EXPECT_EQ(S_OK, KVOOmbDocCheckServices::PerformDocCheckOnApplicativeRemove(
                      static_cast<KVOIProviders*>(b.Document())));
  EXPECT_EQ(E_INVALIDARG, KVOOmbDocCheckServices::PerformDocCheckOnApplicativeRemove(nullptr));
}
