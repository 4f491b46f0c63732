// Containers made by a document's own initialisation: a new document has none until it makes them,
// its root through ORVIXCreateRootContainer and the others through the compound container's factory,
// each once; the object modeler makes those it left; a document being read gets none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVOICompoundContainer.h"
#include "KVOIContainer.h"
#include "KVOIFactoryOfContainers.h"
#include "KVOIPrtContainer.h"
#include "KVOInit.h"
#include "KVOOmbPerformAfterContainerCreation.h"
#include "KVOSpecContainer.h"
#include "KVOStorageManager.h"
#include "ORVIXCreateRootContainer.h"

namespace {
// What the product documents' initialisation made, while a test arms it: per step, the name of what
// it got ("-" for nothing).
struct InitScript {
  // The extension below is registered for KVOProduct documents as such, so this switch is what
  // confines its containers to the test that arms it.
  bool armed = false;
  std::vector<std::string> got;
};
InitScript g_init;

// The condition under which the extension answers KVOInit: 1 lets it stand in, 0 leaves a
// KVOProduct document without it, as for the other tests in the program.
int WhileArmed(KVOBaseUnknown*, const IID*) {
  return g_init.armed ? 1 : 0;
}

std::string Took(KVOBaseUnknown* container) {
  if (!container) return "-";
  // The name is copied before the release, since the container may not outlive the reference given
  // back on the next line.
  std::string name = container->IsA();
  container->Release();  // the reference it was handed with
  return name;
}

class KVOTestProductInit : public KVOInit {
  KVO_DECLARE_CLASS
 public:
  // Runs inside KVODocument::New and pushes eleven entries when the factory is there. Their order
  // is the order of the calls, and the test compares the whole list, so a step added or moved here
  // has to be matched in its expected list.
  void Init(int) override {
    KVOBaseUnknown* document = ExtendedObject();
    auto* doc = KVOImplAs<KVODocument>(document, 0);
    // One container found by name, or one member listed, is enough to say "full"; "empty" needs
    // both to find nothing.
    g_init.got.push_back(doc->FindContainer("KVOPrtCont") || !doc->ListCompoundMembers().empty() ? "full"
                                                                                                 : "empty");
    // The part container is not to be had as a root this way: the expected answer is "-", and the
    // factory makes it further down.
    g_init.got.push_back(Took(ORVIXCreateRootContainer(document, "KVOPrtCont", "KVOIContainer", "")));
    g_init.got.push_back(Took(ORVIXCreateRootContainer(document, "AppliCont", "KVOIContainer", "")));
    // Asking again for a root that exists hands back the same name, where a second request to the
    // factory for a container gives nothing.
    g_init.got.push_back(Took(ORVIXCreateRootContainer(document, "AppliCont", "KVOIContainer", "")));
    KVOIFactoryOfContainers_var factory(doc->GetCompoundContainer());
    // Leaves four entries of eleven, so a missing factory shows up as a failed comparison in the
    // test rather than as a crash here.
    if (!factory) return;
    KVOBaseUnknown* product = factory->Create("KVOProdCont", "KVOIContainer", "KVOFeatCont");
    // Completion has to come before Took, which gives back the reference that product was handed
    // with.
    g_init.got.push_back(KVOOmbPerformAfterContainerCreation(product) == S_OK ? "completed"
                                                                              : "not completed");
    g_init.got.push_back(Took(product));
    KVOBaseUnknown* part = factory->Create("KVOPrtCont", "KVOIPrtContainer", "KVOProdCont");
    // The temporary handle only asks whether the container answers KVOIPrtContainer; the reference
    // that came with part is still there for Took to release.
    g_init.got.push_back(KVOIPrtContainer_var(part) ? "part container" : "no part container");
    g_init.got.push_back(Took(part));
    // The same name a second time: the factory gives nothing, so Took says "-".
    g_init.got.push_back(Took(factory->Create("KVOPrtCont", "KVOIPrtContainer", "KVOProdCont")));
    g_init.got.push_back(Took(factory->Create("KVOSeeBodyCont", "KVOIContainer", "")));
    g_init.got.push_back(Took(factory->Create(nullptr, "KVOIContainer", "")));
  }
  KVOBaseUnknown* GetRootContainer(const char*) override { return nullptr; }
};
KVO_IMPLEMENT_EXTENSION(KVOTestProductInit, DataExtension, KVOBaseUnknown, "KVOProduct")
KVO_BOA_IF(KVOInit, KVOTestProductInit, WhileArmed)

struct Armed {
  // Fills the script afresh, so that entries left by an earlier run cannot mix with this one; it
  // must stand before the document is made, because New is what runs the initialisation.
  Armed() { g_init = InitScript{true, {}}; }
  ~Armed() { g_init = InitScript(); }
};

std::vector<std::string> Members(KVODocument* doc) {
  std::vector<std::string> names;
  for (KVOBaseUnknown* c : doc->ListCompoundMembers()) names.push_back(c->IsA());
  return names;
}
}  // namespace

TEST(KVODocumentContainers, ANewDocumentsInitialisationMakesThemEachOnce) {
  Armed armed;
  KVODocument* doc = nullptr;
  ASSERT_EQ(S_OK, KVODocument::New("KVOProduct", &doc));
  KVOCallOnExit release([doc] { doc->Release(); });
  // Read in step with Init: "empty" for the untouched document, "-" for KVOPrtCont asked as a
  // root, AppliCont twice, then the product container completed and named, the part container, "-"
  // for its second request, KVOSeeBodyCont, and "-" for the null name.
  const std::vector<std::string> expected{
      "empty",          "-",          "AppliCont", "AppliCont",      "completed", "KVOProdCont",
      "part container", "KVOPrtCont", "-",         "KVOSeeBodyCont", "-"};
  EXPECT_EQ(expected, g_init.got);
  // The geometry and B-Rep containers it did not make, the object modeler made after it.
  EXPECT_EQ((std::vector<std::string>{"KVOPrtCont", "KVOProdCont", "TVRGeom", "KVOMFBRP", "KVOSeeBodyCont"}),
            Members(doc));
  ASSERT_NE(nullptr, doc->GetProductContainerImpl());
  // Both sides go through GetImpl(0), so that the implementations are compared and not the
  // pointers they were reached by.
  EXPECT_EQ(doc->FindContainer("KVOProdCont")->GetImpl(0), doc->GetProductContainerImpl()->GetImpl(0));
  EXPECT_STREQ("AppliCont", doc->GetRootContainer("KVOIContainer")->IsA());
}

TEST(KVODocumentContainers, ADocumentBeingReadOrRemovedGetsNone) {
  KVODocument* doc = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Create("KVOPart", &doc));
  KVOCallOnExit release([doc] { doc->Release(); });
  KVOIFactoryOfContainers_var factory(doc->GetCompoundContainer());
  ASSERT_TRUE(factory);
  {
    // Load mode is a setting of the whole program, so the guard puts it back at the end of the
    // block, even if an assertion leaves the test early.
    KVOStorageManager::SetLoadMode(1);
    KVOCallOnExit reset([] { KVOStorageManager::SetLoadMode(0); });
    EXPECT_EQ(nullptr, factory->Create("KVOProdCont", "KVOIContainer", ""));
  }
  EXPECT_EQ(nullptr, doc->GetProductContainerImpl());
  EXPECT_EQ(E_INVALIDARG, KVOOmbPerformAfterContainerCreation(nullptr));
  EXPECT_EQ(nullptr, ORVIXCreateRootContainer(nullptr, "AppliCont", "KVOIContainer", ""));
  EXPECT_EQ(nullptr, ORVIXCreateRootContainer(doc->FindContainer("KVOPrtCont"), "AppliCont", "", ""))
      << "a container is no document";
  ASSERT_EQ(S_OK, doc->RemoveContainers());
  // The factory handle was taken before the removal and is still held; it makes nothing for a
  // document whose containers are gone.
  EXPECT_EQ(nullptr, factory->Create("KVOProdCont", "KVOIContainer", ""));
  EXPECT_EQ(nullptr, ORVIXCreateRootContainer(static_cast<KVOIProviders*>(doc), "AppliCont", "", ""));
}
