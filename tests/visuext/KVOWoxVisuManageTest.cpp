// The process-wide visualisation mode.
#include <gtest/gtest.h>

#include <string>

#include "KVOTestEnvironment.h"
#include "KVOWoxVisuManageInternal.h"

namespace {
// Deriving gives access to the static instance pointer, so the test can see whether the instance
// exists without calling GetIt(), which would make it.
struct Peek : KVOWoxVisuManage {
  static bool Made() { return _it != nullptr; }
};
}  // namespace

// In a process of its own: no earlier test has made the instance there.
TEST(KVOWoxVisuManage, SettingTheModeBeforeTheInstanceExistsChangesNothing) {
  KVOExpectInFreshProcess([]() -> std::string {
    if (Peek::Made()) return "the instance exists before its first use";
    // No instance exists yet to hold the mode, so this call is lost: the instance made below
    // starts in Normal.
    KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Rebuild);
    if (Peek::Made()) return "setting the mode made the instance";
    KVOWoxVisuManageInternal* it = KVOWoxVisuManage::GetIt();
    if (it->GetVisuMode() != KVOWoxVisuManage::Normal) return "the mode set before the instance was kept";
    if (it != KVOWoxVisuManageInternal::GetIt()) return "the two facades answer different instances";
    // The same call as before now takes effect, because GetIt() has made the instance. The mode is
    // then set through the instance and read back through the other facade.
    KVOWoxVisuManage::SetVisuMode(KVOWoxVisuManage::Rebuild);
    if (it->GetVisuMode() != KVOWoxVisuManage::Rebuild) return "the facade does not set the instance's mode";
    it->SetVisuMode(KVOWoxVisuManage::Normal);
    if (KVOWoxVisuManageInternal::GetIt()->GetVisuMode() != KVOWoxVisuManage::Normal)
      return "the instance does not keep its mode";
    return "";
  });
}
