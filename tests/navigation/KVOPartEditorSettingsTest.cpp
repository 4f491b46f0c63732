// The part editor's tree settings: a forced mode, the orientation and structure state of the frame's
// general repository, and the part-infrastructure settings, with and without their controller.
#include <gtest/gtest.h>

#include "KVOCallOnExit.h"
#include "KVOInstantiateComponent.h"
#include "KVOPartEditorSettings.h"
#include "KVOSettingRepository.h"
#include "KVOTreeRepository.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
// Stands in as the creator of the setting controller, so that the settings have to be read without
// one.
KVOBaseUnknown* MakesNothing() {
  return nullptr;
}

// Everything the settings read is process-wide: each case starts and ends with all of it as at load.
struct SettingsCase {
  SettingsCase() { Restore(); }
  ~SettingsCase() { Restore(); }
  static void Restore() {
    // Drops a forced mode, which would otherwise decide every later read.
    KVOPartEditorSettings::Reset();
    KVOTreeRepository::GetTreeRepository()->Clear();
    // While this is null the next read takes the tree repository, just cleared above, so no
    // repository set by an earlier test is read.
    KVOFrmGenSettings = nullptr;
    KVOZukPartInfrastructureSettingCtrl::Instance()->ResetSettings();
  }
};
}  // namespace

TEST(KVOPartEditorSettings, ReadFollowsTheForcedModeTheRepositoryAndTheController) {
  struct Case {
    const char* name;
    int forced;  // 0: none
    const char* orientation;
    bool on;  // the three tree settings read true
    bool controller;
    int read[7];  // kinds 0 to 5, then 99
  };
  // Kind 0 and the unknown 99 read 0 and kind 5 reads 1 unless a mode is forced. Kind 1 is 1 when
  // the orientation is unset or "V" and 0 for "H". Kinds 2 to 4 follow the three settings and fall
  // to 0 without a controller. Debug and relational turn all seven to 1, whatever is set.
  const Case cases[] = {
      {"nothing set", 0, nullptr, false, true, {0, 1, 0, 0, 0, 1, 0}},
      {"settings on", 0, nullptr, true, true, {0, 1, 1, 1, 1, 1, 0}},
      {"orientation V", 0, "V", false, true, {0, 1, 0, 0, 0, 1, 0}},
      {"another orientation", 0, "H", true, true, {0, 0, 1, 1, 1, 1, 0}},
      {"no controller", 0, nullptr, true, false, {0, 1, 0, 0, 0, 1, 0}},
      {"debug forced", KVOPartEditorSettings::Debug, "H", false, false, {1, 1, 1, 1, 1, 1, 1}},
      {"relational forced", KVOPartEditorSettings::Relationnal, "H", false, true, {1, 1, 1, 1, 1, 1, 1}},
      {"historical forces nothing",
       KVOPartEditorSettings::Historical,
       "H",
       false,
       true,
       {0, 0, 0, 0, 0, 1, 0}},
      {"structure forces nothing",
       KVOPartEditorSettings::Structure,
       nullptr,
       true,
       true,
       {0, 1, 1, 1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsCase settings;
    // This has to come after the SettingsCase, whose constructor resets the mode.
    if (c.forced) KVOPartEditorSettings::SetMode(c.forced);
    if (c.orientation) KVOTreeRepository::GetTreeRepository()->WriteSetting("Orientation", c.orientation);
    for (const char* name : {"ExpandBodiesInTree", "ConstraintsNodeInTree", "ShowFeatureInputsInTree"})
      ASSERT_EQ(S_OK,
                KVOZukPartInfrastructureSettingCtrl::Instance()->WriteSetting(name, c.on ? 1 : 0, false));
    // Replaced after the settings are written, since writing them needs the controller. In the row
    // without one they are on, so reading 0 shows that they weren't reached.
    if (!c.controller) KVORegisterComponentClass("KVOZukPartInfrastructureSettingCtrl", &MakesNothing);
    // Destroyed before the SettingsCase declared above it, whose destructor needs the real
    // controller again.
    KVOCallOnExit controller([&] {
      if (!c.controller) KVOUnregisterComponentClass("KVOZukPartInfrastructureSettingCtrl", &MakesNothing);
    });
    const int kinds[] = {0, 1, 2, 3, 4, 5, 99};
    for (int k = 0; k < 7; ++k)
      EXPECT_EQ(c.read[k], KVOPartEditorSettings::Read(static_cast<KVOPESet>(kinds[k])))
          << "kind " << kinds[k];
  }
}

TEST(KVOPartEditorSettings, TheModesFollowTheStructureStateAndTheForcedMode) {
  struct Case {
    const char* name;
    int state;  // 0: not set
    bool forced;
    int mode, peMode;
  };
  // The two modes have different sources. ReadMode gives 2 for a forced mode or for state 3 or 4,
  // else 0. ReadPEMode ignores the forced mode and maps the state: 3 to 2, 4 to 5, the others to
  // 0. So state 4 gives 2 and 5, forced or not.
  const Case cases[] = {
      {"not set", 0, false, 0, 0},
      {"structure", 1, false, 0, 0},
      {"2", 2, false, 0, 0},
      {"3", 3, false, 2, 2},
      {"4", 4, false, 2, 5},
      {"5", 5, false, 0, 0},
      {"forced, not set", 0, true, 2, 0},
      {"forced, 4", 4, true, 2, 5},
      {"forced, 3", 3, true, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsCase settings;
    // State 0 writes nothing, which tests a missing value rather than a stored zero.
    if (c.state) {
      ASSERT_EQ(S_OK, KVOTreeRepository::GetTreeRepository()->WriteSetting("StructState", c.state));
    }
    if (c.forced) KVOPartEditorSettings::SetMode(KVOPartEditorSettings::Debug);
    EXPECT_EQ(c.mode, KVOPartEditorSettings::ReadMode());
    EXPECT_EQ(c.peMode, KVOPartEditorSettings::ReadPEMode());
  }
}

TEST(KVOPartEditorSettings, AResetFollowsTheSettingsAgain) {
  SettingsCase settings;
  KVOPartEditorSettings::SetMode(KVOPartEditorSettings::Debug);
  EXPECT_EQ(1, KVOPartEditorSettings::_CurrentMode);
  EXPECT_EQ(1, KVOPartEditorSettings::Read(KVOPESetConstraintsShown));
  KVOPartEditorSettings::Reset();
  // -1 stands for no forced mode; the reads below then come from the settings, which are all at
  // their defaults.
  EXPECT_EQ(-1, KVOPartEditorSettings::_CurrentMode);
  EXPECT_EQ(0, KVOPartEditorSettings::Read(KVOPESetConstraintsShown));
  EXPECT_EQ(0, KVOPartEditorSettings::ReadMode());
}

TEST(KVOPartEditorSettings, TheGeneralRepositoryIsTheTreeOneOnceAskedWhileUnsetAndAnotherWhenSet) {
  SettingsCase settings;
  ASSERT_EQ(nullptr, KVOFrmGenSettings);
  // This read is needed for its side effect: it fills the null global pointer that the next line
  // checks.
  EXPECT_EQ(0, KVOPartEditorSettings::ReadMode());
  EXPECT_EQ(KVOTreeRepository::GetTreeRepository(), KVOFrmGenSettings);
  // A frame that keeps its own repository is read from there.
  KVOSettingRepository* own = KVOSettingRepository::GetRepository("FrameGeneral");
  // The tree repository has no state and would give 0, so the 5 expected below can come from this
  // one alone.
  ASSERT_EQ(S_OK, own->WriteSetting("StructState", 4));
  KVOFrmGenSettings = own;
  EXPECT_EQ(5, KVOPartEditorSettings::ReadPEMode());
  // Restore clears the tree repository but not this one, so the state written here has to be
  // removed by hand.
  own->Clear();
}
