// The main of every test program: a test that ends with more live components than it began with
// leaked a reference, and the program then fails even when every assertion passed.
#include <gtest/gtest.h>

#include <cstdio>

#include "KVOBaseUnknown.h"
#include "KVOLibraryManager.h"
#include "KVOTestEnvironment.h"

namespace {
// What the test made: objects made when a library loaded stay until it is unloaded.
long Live() {
  return KVOBaseUnknown::LiveCount() - KVOLibraryManager::ResidentCount();
}

class LiveComponentCheck : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { _before = Live(); }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    long after = Live();
    if (after != _before) {
      std::fprintf(stderr, "[  LEAKED  ] %s.%s: %ld component(s) still alive at its end\n",
                   info.test_suite_name(), info.name(), after - _before);
      leaked = true;
    }
  }
  bool leaked = false;

 private:
  long _before = 0;
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  KVOTestPrepareEnvironment();
  auto* check = new LiveComponentCheck;
  ::testing::UnitTest::GetInstance()->listeners().Append(check);
  int result = RUN_ALL_TESTS();
  if (result == 0 && check->leaked) result = 1;
  return result;
}
