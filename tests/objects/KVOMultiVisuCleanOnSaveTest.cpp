// Before a part document is written, its part's table of visualisation interfaces is checked and,
// when duplicates are in use, cleaned, so that the file carries the cleaned table.
#include <gtest/gtest.h>

#include <string>

#include "KVODocument.h"
#include "KVOIQXCheckAndCleanMultiVisu.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOTestEnvironment.h"

namespace {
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
KVO_IMPLEMENT_EXTENSION(TestMultiVisuTable, CodeExtension, KVOBaseUnknown, "MechanicalPart")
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
    if (root->IsSubTypeOf("MechanicalPart")) cleaned = root->GetIntegerAttr("Cleaned");
  doc->Release();
  return cleaned;
}
}  // namespace

TEST(KVOIQXCheckAndCleanMultiVisu, SaveCleansATableWithDuplicatesInUseBeforeWriting) {
  KVOPartBuilder b;
  const std::string path = KVOTestTempDir() + "/multivisu.KVOPart";
  std::string error;

  ASSERT_EQ(S_OK, b.Document()->Save(path, error)) << error;
  EXPECT_EQ(0, CleanedInFile(path));  // nothing in use: no clean

  b.Part()->SetIntegerAttr("DuplicatesInUse", 1);
  ASSERT_EQ(S_OK, b.Document()->Save(path, error)) << error;
  EXPECT_EQ(1, CleanedInFile(path));
  EXPECT_EQ(0, b.Part()->GetIntegerAttr("DuplicatesInUse"));

  ASSERT_EQ(S_OK, b.Document()->Save(path, error)) << error;
  EXPECT_EQ(1, CleanedInFile(path));
}
