/*
 * Checks a set of process-wide switches that are changed with SetActive and read either through
 * IsActive or through one static accessor for each switch, which answers 1 or 0. Reset brings back
 * the defaults, which are not all off. Because the switches outlive a test, each test resets them
 * before it starts and again once it has changed them.
 */
#include <gtest/gtest.h>

#include "KVOUILevelManager.h"

TEST(KVOUILevelManager, SwitchesAreOffByDefaultAndIndependent) {
  KVOUILevelManager::Reset();
  const KVOUILevelManager::Level levels[] = {
      KVOUILevelManager::NEW_VISUCHILDREN,          KVOUILevelManager::IRD_IMPORTPOS,
      KVOUILevelManager::MANAGE_PRT_CONTEXT,        KVOUILevelManager::IRD_EXPANDNODE_BREP,
      KVOUILevelManager::Level::IRD_FULLHYBRIDBODY, KVOUILevelManager::IRD_UPDATE_WITH_SYNC};
  for (auto level : levels) EXPECT_FALSE(KVOUILevelManager::IsActive(level));
  KVOUILevelManager::SetActive(KVOUILevelManager::IRD_IMPORTPOS, true);
  EXPECT_TRUE(KVOUILevelManager::IsActive(KVOUILevelManager::IRD_IMPORTPOS));
  EXPECT_FALSE(KVOUILevelManager::IsActive(KVOUILevelManager::NEW_VISUCHILDREN));
  EXPECT_FALSE(KVOUILevelManager::IsActive(KVOUILevelManager::MANAGE_PRT_CONTEXT));
  EXPECT_FALSE(KVOUILevelManager::IsActive(KVOUILevelManager::IRD_UPDATE_WITH_SYNC));
  // LevelCount is accepted as an argument and answers off, even while another switch is on.
  EXPECT_FALSE(KVOUILevelManager::IsActive(KVOUILevelManager::LevelCount));
  KVOUILevelManager::Reset();
  EXPECT_FALSE(KVOUILevelManager::IsActive(KVOUILevelManager::IRD_IMPORTPOS));
}

TEST(KVOUILevelManager, AnAccessorAnswersItsOwnSwitchAsOneOrZero) {
  using L = KVOUILevelManager;
  // Pairs a switch with the accessor that should read it. The two share a name, so the enumerator
  // is written with L::Level:: in front, while &L:: followed by the name takes the function.
  struct Case {
    L::Level level;
    int (*accessor)();
  };
  const Case cases[] = {{L::Level::ZOLT_KEEP_CMD, &L::ZOLT_KEEP_CMD},
                        {L::Level::IRD_PART_COMPARISON, &L::IRD_PART_COMPARISON},
                        {L::Level::IRD_PART_COMPARISON_2_WINDOWS, &L::IRD_PART_COMPARISON_2_WINDOWS},
                        {L::Level::IRD_BRANCH, &L::IRD_BRANCH},
                        {L::Level::IRD_C1BRANCH, &L::IRD_C1BRANCH},
                        {L::Level::RecordMode, &L::RecordMode},
                        {L::Level::CustomerConversion, &L::CustomerConversion}};
  for (const Case& c : cases) {
    L::Reset();
    L::SetActive(c.level, true);
    // Two rows have the same address only when they are the same row, so exactly one accessor must
    // answer 1 in each pass. An accessor that read its neighbour's switch would fail in two
    // passes.
    for (const Case& other : cases)
      EXPECT_EQ(&other == &c ? 1 : 0, other.accessor()) << static_cast<int>(other.level);
  }
  L::Reset();
}

// The new part's name panel is on unless switched off; the part-context switch answers by both its
// names.
TEST(KVOUILevelManager, TheNamePanelIsOnByDefaultAndThePartContextHasTwoNames) {
  using L = KVOUILevelManager;
  L::Reset();
  EXPECT_EQ(1, L::IRD_NEWPART_PANEL());
  EXPECT_EQ(0, L::IRD_CCP_ALLVIEWS_MODE());
  EXPECT_EQ(0, L::IRD_BACKUP_STARTUP());
  EXPECT_EQ(0, L::RUZ15_MANAGE_PRT_CONTEXT());
  // This switch starts at 1, so turning it off is what shows a change, and the Reset below must
  // raise it again instead of clearing everything to 0.
  L::SetActive(L::Level::IRD_NEWPART_PANEL, false);
  L::SetActive(L::MANAGE_PRT_CONTEXT, true);
  EXPECT_EQ(0, L::IRD_NEWPART_PANEL());
  EXPECT_EQ(1, L::RUZ15_MANAGE_PRT_CONTEXT());
  L::Reset();
  EXPECT_EQ(1, L::IRD_NEWPART_PANEL());
  EXPECT_EQ(0, L::RUZ15_MANAGE_PRT_CONTEXT());
}
