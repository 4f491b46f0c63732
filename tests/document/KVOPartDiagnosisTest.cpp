// The broken-part diagnosis of a part from its container's members, and the save levels an upgrade reads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVODictionary.h"
#include "KVODocument.h"
#include "KVOEnv.h"
#include "KVOGofBackUp.h"
#include "KVOIContainer.h"
#include "KVOIDruPartBrokenManage.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOTestEnvironment.h"
#include "KVOUILevelManager.h"
#include "KVOUpgradeContextImpl.h"

namespace {
// Checks how a part comes to be marked as broken, and what an upgrade context answers about save
// levels. Diagnose gathers the members of the part's container and passes them to the part, which
// keeps a status and a message; Of reads both back. Most tests are tables whose rows change the
// session's levels, environment or bindings, and a scope guard puts these back after each row. One
// test goes through a saved file instead, where opening the document does the diagnosis.
KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

struct Diagnosis {
  unsigned status = 0;
  std::string message;
};

// Copies the status and the message into plain types, so that a failed comparison prints readable
// values.
Diagnosis Of(KVOSpecFeature* part) {
  Diagnosis d;
  KVOUnicodeString message;
  KVOIDruPartBrokenManage_var(Unk(part))->GetDiagnosis(d.status, message);
  d.message = message.str();
  return d;
}

// Takes the members from the container named KVOPrtCont and expects the diagnosis to answer S_OK
// whether or not it finds the part broken; the outcome is read separately through Of.
void Diagnose(KVOPartBuilder& b) {
  KVOListValKVOBaseUnknown_var listed;
  KVOIContainer_var(b.Document()->FindContainer("KVOPrtCont"))->ListMembersHere("KVOISpecObject", listed);
  std::vector<KVOBaseUnknown*> members{nullptr};  // a hole in the sequence is passed over
  // The list counts from 1 to Size() inclusive, unlike the vector it fills.
  for (int i = 1; i <= listed.Size(); ++i) members.push_back(listed[i].get());
  EXPECT_EQ(S_OK, KVOIDruPartBrokenManage_var(Unk(b.Part()))->DiagnoseMembers(members));
}

// Follows the name of the feature found, as in "BackUp.1" and then this text.
const std::string kBroken = ": a backup feature lies outside an ordered solid body; the part is broken.";
}  // namespace

TEST(KVOEPartBrokenManage, BackupFeaturesOutsideAnOrderedSolidBodyBreakThePart) {
  struct Case {
    const char* name;
    const char* where;  // "part", "body", "set"
    const char* type;
    bool backupStartup, managed, editBroken;
    unsigned status;
    std::string message;
  };
  // Only a backup feature in the geometrical set breaks the part; directly under the part or in
  // the main body it does not. Two settings spare it even there: the start-up level, unless the
  // feature is managed, and the editing of broken parts. The GSMPoint row shows that the type of
  // the feature counts as well as its place.
  const Case cases[] = {
      {"in no set", "part", "FeatureBackUpGeoElem3D", false, false, false, 0, ""},
      {"in the ordered solid body", "body", "FeatureBackUpMechaElem", false, false, false, 0, ""},
      {"in a geometrical set", "set", "FeatureBackUpGeoElem3D", false, false, false, 1, "BackUp.1" + kBroken},
      {"a mechanical one in a set", "set", "FeatureBackUpMechaElem", false, false, false, 1,
       "BackUp.1" + kBroken},
      {"at start-up, not managed", "set", "FeatureBackUpGeoElem3D", true, false, false, 0, ""},
      {"at start-up, managed", "set", "FeatureBackUpGeoElem3D", true, true, false, 1, "BackUp.1" + kBroken},
      {"broken parts edited", "set", "FeatureBackUpGeoElem3D", false, false, true, 0, ""},
      {"another 3D element", "set", "GSMPoint", false, false, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOUILevelManager::SetActive(KVOUILevelManager::Level::IRD_BACKUP_STARTUP, c.backupStartup);
    KVOSetEnvOverride("EDIT_BROKEN_PART", c.editBroken ? "" : nullptr);
    // Environment values are cached, so the cache is dropped after the override changes; otherwise
    // this row would read the value of an earlier one.
    KVOResetEnvCache();
    // Runs at the end of each row, and also when an ASSERT leaves early, so that levels and
    // overrides do not reach later tests.
    KVOCallOnExit reset([] {
      KVOUILevelManager::Reset();
      KVOClearEnvOverrides();
      KVOResetEnvCache();
    });
    KVOPartBuilder b;
    KVOSpecFeature* father = !std::strcmp(c.where, "part")   ? b.Part()
                             : !std::strcmp(c.where, "body") ? b.MainBody()
                                                             : b.Set("Geometrical Set.1", false);
    KVOSpecFeature* backup = b.Add(father, c.type, "BackUp.1");
    if (c.managed) {
      // Has to come before Diagnose, since whether the feature is managed changes the outcome at
      // start-up level.
      ASSERT_EQ(S_OK, KVOGofBackUp::Manage(Unk(backup)));
    }
    Diagnose(b);
    const Diagnosis d = Of(b.Part());
    EXPECT_EQ(c.status, d.status);
    EXPECT_EQ(c.message, d.message);
  }
}

TEST(KVOEPartBrokenManage, TheMessageNamesTheLastBrokenMemberAndTheStatusStays) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  b.Add(set, "FeatureBackUpGeoElem3D", "First");
  b.Add(set, "FeatureBackUpMechaElem", "Second");
  // Both features are at fault, but the message holds one name: "Second", met after "First",
  // replaces it.
  Diagnose(b);
  EXPECT_EQ(1u, Of(b.Part()).status);
  EXPECT_EQ("Second" + kBroken, Of(b.Part()).message);
  // Once broken, a part is not diagnosed again from its backup features.
  b.Add(set, "FeatureBackUpGeoElem3D", "Third");
  // The third feature would be named if the members were looked at again; the message still says
  // "Second", so the earlier result was kept.
  Diagnose(b);
  EXPECT_EQ("Second" + kBroken, Of(b.Part()).message);
}

// The caution comes with the sheet-metal modeler; without its binding, as when that library is not in
// the process, a sheet-metal part cannot be edited and is broken before any backup feature is looked at.
TEST(KVOEPartBrokenManage, ASheetMetalPartIsBrokenWhenNothingTakesItsCaution) {
  const KVOBinding* caution = nullptr;
  for (const KVOBinding* binding : KVODictionary::AllBindings())
    if (std::string(binding->interfaceName) == "KVOIShmCaution") caution = binding;
  // The binding found is needed to take it out and put it back below, so the test stops if there
  // is none.
  ASSERT_TRUE(caution);
  const std::string kCannotEdit = "Part1: the sheet-metal part cannot be edited here.";
  struct Case {
    const char* name;
    bool sheetMetal, cautionBound, backupInSet;
    unsigned status;
    std::string message;
  };
  // The third row has both reasons to be broken, and its message is the sheet-metal one, so that
  // check comes first. The last row shows that a missing caution does not matter to a part without
  // sheet metal.
  const Case cases[] = {
      {"sheet metal, caution taken", true, true, false, 0, ""},
      {"sheet metal, no caution", true, false, false, 1, kCannotEdit},
      {"sheet metal, no caution, a broken backup too", true, false, true, 1, kCannotEdit},
      {"no sheet metal, no caution", false, false, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.cautionBound) KVODictionary::Unregister(caution);
    // Registers the binding again after the row. Being declared before the builder, the guard runs
    // once the builder is gone.
    KVOCallOnExit restore([&] {
      if (!c.cautionBound) KVODictionary::Register(caution);
    });
    KVOPartBuilder b;
    if (c.sheetMetal) b.Add(b.Part(), "SHM_NewRoot", "Sheet Metal");
    if (c.backupInSet) b.Add(b.Set("Geometrical Set.1", false), "FeatureBackUpGeoElem3D", "BackUp.1");
    Diagnose(b);
    const Diagnosis d = Of(b.Part());
    EXPECT_EQ(c.status, d.status);
    EXPECT_EQ(c.message, d.message);
  }
}

TEST(KVOEPartBrokenManage, APartReadFromItsFileIsDiagnosedFromWhatItHolds) {
  const std::string path = KVOTestTempDir() + "/broken.KVOPart";
  std::string error;
  {
    KVOPartBuilder b;
    b.Add(b.Set("Geometrical Set.1", false), "FeatureBackUpGeoElem3D", "Kept");
    ASSERT_EQ(S_OK, b.Document()->Save(path, error)) << error;
    // The same feature that breaks the part after reading has no effect yet, because nothing has
    // called for a diagnosis in this session.
    EXPECT_EQ(0u, Of(b.Part()).status) << "made in the session, never diagnosed";
  }
  KVODocument* read = nullptr;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  KVOClassHandle<KVODocument> doc;
  // Takes over the reference that Open handed out, so the document is released at the end of the
  // test.
  doc.Attach(read);
  KVOSpecFeature* part = doc->GetSpecContainerImpl()->GetRoots()[0];
  EXPECT_EQ(1u, Of(part).status);
  EXPECT_EQ("Kept" + kBroken, Of(part).message);
}

TEST(KVOUpgradeContextImpl, UnknownLevelsAnswerFailureAndWriteNothing) {
  struct Case {
    const char* name;
    int lastVersion, lastLevel;
    unsigned long control;
    HRESULT last;
    int version, level;
    HRESULT controlAnswer;
    unsigned long controlOut;
  };
  // A last save is known only if version and level are both nonzero: 5/12 is answered, while 5/0
  // and 0/12 fail. An upgrade control of 0 fails in the same way.
  const Case cases[] = {{"fresh", 0, 0, 1, E_FAIL, -1, -1, S_OK, 1},
                        {"saved at 5/12", 5, 12, 1, S_OK, 5, 12, S_OK, 1},
                        {"no level", 5, 0, 1, E_FAIL, -1, -1, S_OK, 1},
                        {"no version", 0, 12, 1, E_FAIL, -1, -1, S_OK, 1},
                        {"no control", 0, 0, 0, E_FAIL, -1, -1, E_FAIL, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOUpgradeContextImpl context;
    // Skipped when both values are 0, so the "fresh" row reads a context on which no last save was
    // ever set.
    if (c.lastVersion || c.lastLevel) context.SetLastSave(c.lastVersion, c.lastLevel);
    if (c.control != 1) context.SetUpgradeControl(c.control);
    // Read through the modeler's abstract type, as an upgrade reads it, and through a copy.
    const KVOUpgradeContextImpl copy = context;
    for (const KVOUpgradeContext* read :
         {static_cast<const KVOUpgradeContext*>(&context), static_cast<const KVOUpgradeContext*>(&copy)}) {
      // Marks that no real answer uses: after a failed LastSave both must still be -1, which
      // proves that nothing was written.
      int version = -1, level = -1;
      EXPECT_EQ(c.last, read->LastSave(&version, &level));
      EXPECT_EQ(c.version, version);
      EXPECT_EQ(c.level, level);
      // Overwrites the same two variables with 5 and 18, so the results of LastSave have to be
      // checked before this call.
      EXPECT_EQ(S_OK, read->NextSave(&version, &level));
      EXPECT_EQ(5, version);
      EXPECT_EQ(18, level);
      // Serves like the -1 above: in the row with control 0 the call fails and 99 must remain.
      unsigned long control = 99;
      EXPECT_EQ(c.controlAnswer, read->UpgradeControl(&control));
      EXPECT_EQ(c.controlOut, control);
    }
  }
}
