// Before a part document is written, its part's table of visualisation interfaces is checked and,
// when duplicates are in use, cleaned, so that the file carries the cleaned table.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "KVODocument.h"
#include "KVOFeatureCatalog.h"
#include "KVOIQXCheckAndCleanMultiVisu.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

namespace {
// A part type of the test's own, so that its table answers before the program's table of every part.
const char* const kTestPart = "KVOTestCleanedPart";
KVOSpecFeature* AddTestPart(KVODocument* doc) {
  if (!KVOFeatureCatalog::IsKnown(kTestPart)) {
    const std::string file = KVOTestTempDir() + "/KVOTestCleanedPart.feat";
    std::ofstream(file) << kTestPart << " : MechanicalPart\n";
    std::string error;
    if (!KVOFeatureCatalog::Load(file, error)) ADD_FAILURE() << error;
  }
  KVOSpecContainer* spec = doc->GetSpecContainerImpl();
  KVOSpecFeature* part = spec->CreateFeature(kTestPart, "Cleaned");
  spec->AddRoot(part);
  return part;
}

// The program's side of the table, reduced to what the save sees: duplicates in use are an integer
// of the part, and a clean counts itself there.
class TestMultiVisuTable : public KVOIQXCheckAndCleanMultiVisu {
  KVO_DECLARE_CLASS
 public:
  HRESULT Check() override { return Part()->GetIntegerAttr("DuplicatesInUse") ? E_FAIL : S_OK; }
  HRESULT Clean() override {
    Part()->SetIntegerAttr("DuplicatesInUse", 0);
    Part()->SetIntegerAttr("Cleaned", Part()->GetIntegerAttr("Cleaned") + 1);
    return S_OK;
  }

 private:
  KVOSpecFeature* Part() const { return dynamic_cast<KVOSpecFeature*>(ExtendedObject()); }
};
KVO_IMPLEMENT_EXTENSION(TestMultiVisuTable, CodeExtension, KVOBaseUnknown, "KVOTestCleanedPart")
KVO_BOA(KVOIQXCheckAndCleanMultiVisu, TestMultiVisuTable)

int CleanedInFile(const std::string& path) {
  KVODocument* doc = nullptr;
  std::string error;
  if (FAILED(KVODocument::Open(path, &doc, error))) {
    ADD_FAILURE() << error;
    return -1;
  }
  int cleaned = -1;
  for (KVOSpecFeature* root : doc->GetSpecContainerImpl()->GetRoots())
    if (root->IsSubTypeOf(kTestPart)) cleaned = root->GetIntegerAttr("Cleaned");
  doc->Release();
  return cleaned;
}
}  // namespace

TEST(KVOIQXCheckAndCleanMultiVisu, SaveCleansATableWithDuplicatesInUseBeforeWriting) {
  KVOPartBuilder b;
  KVOSpecFeature* part = AddTestPart(b.Document());
  const std::string path = KVOTestTempDir() + "/multivisu.KVOPart";
  std::string error;

  ASSERT_EQ(S_OK, b.Document()->Save(path, error)) << error;
  EXPECT_EQ(0, CleanedInFile(path));  // nothing in use: no clean

  part->SetIntegerAttr("DuplicatesInUse", 1);
  ASSERT_EQ(S_OK, b.Document()->Save(path, error)) << error;
  EXPECT_EQ(1, CleanedInFile(path));
  EXPECT_EQ(0, part->GetIntegerAttr("DuplicatesInUse"));

  ASSERT_EQ(S_OK, b.Document()->Save(path, error)) << error;
  EXPECT_EQ(1, CleanedInFile(path));
}
