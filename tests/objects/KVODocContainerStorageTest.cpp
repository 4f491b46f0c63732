// The containers a document keeps in memory only, and how each container stands towards the file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVOICompoundContainer.h"
#include "KVOIFactoryOfContainers.h"
#include "KVOIPersistStorage.h"
#include "KVOPartBuilder.h"
#include "KVOTestEnvironment.h"

namespace {
// Follows the storage state of containers from memory to file and back. The factory first adds two
// containers to the sample part; six are then found by name and their states compared, 0 for one
// that a save writes and 1 for one it leaves out. The saved text and the document read back from
// it must then agree with those states. StateOf gives -1 for a container without the storage
// interface, so that its absence cannot pass for either state.
int StateOf(KVOBaseUnknown* container) {
  KVOIPersistStorage_var storage(container);
  return storage ? storage->GetStorageState() : -1;
}
}  // namespace

TEST(KVOIPersistStorage, EveryContainerTellsWhetherASaveWritesIt) {
  KVOClassHandle<KVODocument> doc;
  doc.Attach(KVOPartBuilder::BuildSample());
  KVOIFactoryOfContainers_var factory(doc->GetCompoundContainer());
  ASSERT_TRUE(factory);
  for (const char* kept : {"KVOSeeBodyCont", "KVOBRepModeContainer"}) {
    KVOBaseUnknown* made = factory->Create(kept, "KVOIContainer", "");
    ASSERT_NE(nullptr, made) << kept;
    EXPECT_STREQ(kept, made->IsA());
    made->Release();  // the reference it was handed with
    // The release above gives up only the reference handed out: the container lives on and is
    // found by name below, so a second Create gives null.
    EXPECT_EQ(nullptr, factory->Create(kept, "KVOIContainer", "")) << kept << " is made once";
  }
  struct Case {
    const char* container;
    int state;
  };
  const Case cases[] = {{"KVOPrtCont", 0}, {"TVRGeom", 0},        {"KVOMFBRP", 0},
                        {"AppliCont", 0},  {"KVOSeeBodyCont", 1}, {"KVOBRepModeContainer", 1}};
  KVOICompoundContainer_var compound(doc->GetCompoundContainer());
  for (const Case& c : cases) {
    KVOBaseUnknown_var found = compound->FindContainer(c.container);
    ASSERT_TRUE(found) << c.container;
    EXPECT_EQ(c.state, StateOf(found.get())) << c.container;
  }

  // Written without them; read back, the document has none of them until its initialisation makes
  // them again.
  const std::string path = KVOTestTempDir() + "/memory-containers.KVOPart";
  std::string error;
  ASSERT_EQ(S_OK, doc->Save(path, error)) << error;
  std::ifstream in(path, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(std::string::npos, text.find("KVOSeeBodyCont"));
  EXPECT_EQ(std::string::npos, text.find("KVOBRepModeContainer"));
  KVOBaseUnknown_var kept(doc->FindContainer("KVOSeeBodyCont"));
  ASSERT_EQ(S_OK, KVODocument::Remove(doc.get(), 1));
  EXPECT_EQ(1, StateOf(kept.get())) << "a container whose document is gone is not written";
  // Drops the test's hold on the first document, so that the checks below are made on what Open
  // gives from the file.
  doc = KVOClassHandle<KVODocument>();
  KVODocument* read = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  KVOCallOnExit release([read] { read->Release(); });
  EXPECT_EQ(nullptr, read->FindContainer("KVOSeeBodyCont"));
  EXPECT_EQ(0, StateOf(read->FindContainer("KVOPrtCont")));
}
