// Environment reads: the process environment, test overrides above it, and the values handed out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "KVOEnv.h"
#include "KVOEnvSwitch.h"

namespace {
// SetUp defines the first name and removes the second, so each test starts with one variable of
// either kind.
const char* const kDefined = "KVO_TEST_ENV_DEFINED";
const char* const kUndefined = "KVO_TEST_ENV_UNDEFINED";

class KVOEnvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv(kDefined, "from process", 1);
    unsetenv(kUndefined);
  }
  void TearDown() override {
    // Overrides belong to the program, not to the fixture, so one left behind would reach the
    // tests that follow. A test that overrides a further name has to add it here.
    for (const char* name : {kDefined, kUndefined, "KVO_DEVELOPMENT_STAGE", "KVO_RESOURCE_DIR"})
      KVORemoveEnvOverride(name);
    unsetenv(kDefined);
  }
};

// What both readers answer for a name: null for undefined, else the text.
void ExpectValue(const char* name, const char* expected) {
  SCOPED_TRACE(name);
  const char* got = KVOGetEnv(name);
  // A start value other than null shows that the reader itself writes null for an undefined name.
  char* value = reinterpret_cast<char*>(0x1);
  if (!expected) {
    EXPECT_EQ(nullptr, got);
    // The status is 1 for undefined and 0 for defined. The out pointer may be null when only the
    // status is wanted, as the call further down does.
    EXPECT_EQ(1, KVOGetEnvValue(name, &value));
    EXPECT_EQ(nullptr, value);
    EXPECT_EQ(1, KVOGetEnvValue(name, nullptr));
  } else {
    ASSERT_NE(nullptr, got);
    EXPECT_STREQ(expected, got);
    EXPECT_EQ(0, KVOGetEnvValue(name, &value));
    EXPECT_STREQ(expected, value);
    EXPECT_NE(got, value) << "the caller's own copy";
    free(value);  // the caller's to free
    EXPECT_EQ(0, KVOGetEnvValue(name, nullptr));
  }
}
}  // namespace

TEST_F(KVOEnvTest, ReadsTheProcessEnvironment) {
  ExpectValue(kDefined, "from process");
  ExpectValue(kUndefined, nullptr);
  // An empty name and a null name read as undefined and are not errors.
  ExpectValue("", nullptr);
  ExpectValue(nullptr, nullptr);
  setenv(kUndefined, "", 1);
  ExpectValue(kUndefined, "");  // defined though empty
  unsetenv(kUndefined);
}

TEST_F(KVOEnvTest, OverridesTakePrecedenceUntilRemoved) {
  KVOSetEnvOverride(kDefined, "overridden");
  KVOSetEnvOverride(kUndefined, "now defined");
  ExpectValue(kDefined, "overridden");
  ExpectValue(kUndefined, "now defined");
  // A null text is an override in its own right: the name reads as undefined until the override is
  // removed, and then "from process" shows again.
  KVOSetEnvOverride(kDefined, nullptr);  // hides the process value
  ExpectValue(kDefined, nullptr);
  KVORemoveEnvOverride(kDefined);
  ExpectValue(kDefined, "from process");
  // The override of kUndefined is still in place here. Clearing drops it, and nothing in the
  // process environment lies beneath it.
  KVOClearEnvOverrides();
  ExpectValue(kUndefined, nullptr);
}

TEST_F(KVOEnvTest, HandedOutTextOutlivesItsOverride) {
  KVOSetEnvOverride(kUndefined, "first");
  const char* first = KVOGetEnv(kUndefined);
  // Replaces and then removes the text that first points to. The pointer must stay readable all
  // the same, so handed-out text has to be kept after its override goes.
  KVOSetEnvOverride(kUndefined, "second");
  KVORemoveEnvOverride(kUndefined);
  EXPECT_STREQ("first", first);
}

TEST_F(KVOEnvTest, DevelopmentStageFollowsItsVariable) {
  // Hides any value the process was started with, so the answer does not depend on the machine
  // that runs the test.
  KVOSetEnvOverride("KVO_DEVELOPMENT_STAGE", nullptr);
  EXPECT_FALSE(KVODevelopmentStage());
  KVOSetEnvOverride("KVO_DEVELOPMENT_STAGE", "");
  EXPECT_TRUE(KVODevelopmentStage());
  KVOSetEnvOverride("KVO_DEVELOPMENT_STAGE", "0");  // defined is enough
  EXPECT_TRUE(KVODevelopmentStage());
}

TEST_F(KVOEnvTest, ResourceDirComesFromItsVariableElseTheBuild) {
  KVOSetEnvOverride("KVO_RESOURCE_DIR", "/elsewhere/resources");
  EXPECT_EQ("/elsewhere/resources", KVOGetResourceDir());
  // With the variable hidden, the directory falls back to the path fixed when the test was built.
  KVOSetEnvOverride("KVO_RESOURCE_DIR", nullptr);
  EXPECT_EQ(std::string(KVO_TEST_RESOURCE_DIR), KVOGetResourceDir());
}

// Switches read once keep their first value, undefined included, until a test resets the cache.
TEST_F(KVOEnvTest, ReadOnceKeepsTheFirstValueUntilTheCacheIsReset) {
  // The cache is shared by the program, so a value read earlier for this name must not answer
  // here.
  KVOResetEnvCache();
  KVOSetEnvOverride(kUndefined, nullptr);
  EXPECT_EQ(nullptr, KVOGetEnvOnce(kUndefined));
  KVOSetEnvOverride(kUndefined, "later");
  // The first read found nothing, and that is kept like any other value: "later" is not seen
  // before the reset.
  EXPECT_EQ(nullptr, KVOGetEnvOnce(kUndefined));
  KVOResetEnvCache();
  EXPECT_STREQ("later", KVOGetEnvOnce(kUndefined));
  KVOSetEnvOverride(kUndefined, "changed");
  EXPECT_STREQ("later", KVOGetEnvOnce(kUndefined));
  // The plain reader goes past the cache and sees the present override, while the read-once one
  // still answers "later".
  EXPECT_STREQ("changed", KVOGetEnv(kUndefined));
  KVOResetEnvCache();
}

// A switch kept by the program answers its first read until the cache is reset, then reads again.
TEST_F(KVOEnvTest, ASwitchKeepsItsFirstAnswerUntilTheCacheIsReset) {
  KVOResetEnvCache();
  static KVOEnvSwitch kept(kUndefined);
  KVOSetEnvOverride(kUndefined, "");
  EXPECT_TRUE(kept.IsSet()) << "an empty value sets it";
  // The variable is now hidden, but the first answer holds until the reset below.
  KVOSetEnvOverride(kUndefined, nullptr);
  EXPECT_TRUE(kept.IsSet());
  KVOResetEnvCache();
  EXPECT_FALSE(kept.IsSet());
  KVOSetEnvOverride(kUndefined, "on");
  // IsSet and Value share one kept read. IsSet found the name undefined after the reset, so Value
  // gives null although the override is now "on".
  EXPECT_EQ(nullptr, kept.Value());
  KVOResetEnvCache();
  EXPECT_STREQ("on", kept.Value());
  KVOResetEnvCache();
}
