#include <gtest/gtest.h>

#include "KVOUILevelManager.h"

TEST(KVOUILevelManager, SwitchesAreOffByDefaultAndIndependent) {
  KVOUILevelManager::Reset();
  const KVOUILevelManager::Level levels[] = {
      KVOUILevelManager::NEW_VISUCHILDREN,   KVOUILevelManager::IRD_IMPORTPOS,
      KVOUILevelManager::MANAGE_PRT_CONTEXT, KVOUILevelManager::IRD_EXPANDNODE_BREP,
      KVOUILevelManager::IRD_FULLHYBRIDBODY, KVOUILevelManager::IRD_UPDATE_WITH_SYNC};
  for (auto level : levels) EXPECT_FALSE(KVOUILevelManager::IsActive(level));
  KVOUILevelManager::SetActive(KVOUILevelManager::IRD_IMPORTPOS, true);
  EXPECT_TRUE(KVOUILevelManager::IsActive(KVOUILevelManager::IRD_IMPORTPOS));
  EXPECT_FALSE(KVOUILevelManager::IsActive(KVOUILevelManager::NEW_VISUCHILDREN));
  EXPECT_FALSE(KVOUILevelManager::IsActive(KVOUILevelManager::MANAGE_PRT_CONTEXT));
  EXPECT_FALSE(KVOUILevelManager::IsActive(KVOUILevelManager::IRD_UPDATE_WITH_SYNC));
  EXPECT_FALSE(KVOUILevelManager::IsActive(KVOUILevelManager::LevelCount));
  KVOUILevelManager::Reset();
  EXPECT_FALSE(KVOUILevelManager::IsActive(KVOUILevelManager::IRD_IMPORTPOS));
}
