// The process-wide visualisation mode.
#include <gtest/gtest.h>

#include "KVOWoxVisuManageInternal.h"

namespace {
struct Peek : KVOWoxVisuManage {
  static bool Made() { return _it != nullptr; }
};
}  // namespace

TEST(KVOWoxVisuManage, SettingTheModeBeforeTheInstanceExistsChangesNothing) {
  if (Peek::Made()) GTEST_SKIP() << "an earlier test of this process made the instance";
  KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Rebuild);
  EXPECT_FALSE(Peek::Made());
  KVOWoxVisuManageInternal* it = KVOWoxVisuManage::GetIt();
  EXPECT_EQ(KVOWoxVisuManage::Normal, it->GetVisuMode());
  EXPECT_EQ(it, KVOWoxVisuManageInternal::GetIt());
  KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Rebuild);
  EXPECT_EQ(KVOWoxVisuManage::Rebuild, it->GetVisuMode());
  it->SetVisuMode(KVOWoxVisuManage::Normal);
  EXPECT_EQ(KVOWoxVisuManage::Normal, KVOWoxVisuManageInternal::GetIt()->GetVisuMode());
}
