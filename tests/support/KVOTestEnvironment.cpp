/*
 * Prepares the process the tests run in: environment variables, a temporary folder, the loaded
 * libraries and the registered bindings. The temporary folder is made on first use and carries the
 * process id, so processes running at once do not share it. Checks on values read once per process
 * are run in a child process, which reports back through its exit code and its error output.
 */
#include "KVOTestEnvironment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "KVODictionary.h"
#include "KVOEnv.h"
#include "KVOLibraryManager.h"

namespace {
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() / ("halvorn-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    // With an error code, remove_all reports a failure there instead of throwing out of a
    // destructor at exit.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
}  // namespace

std::string KVOTestLibraryDir() {
  return KVO_TEST_LIBRARY_DIR;
}
std::string KVOTestResourceDir() {
  return KVO_TEST_RESOURCE_DIR;
}

void KVOTestUnloadLibraries() {
  for (const std::string& name : KVOLibraryManager::Loaded())
    if (!KVOLibraryManager::Unload(name.c_str()))
      ADD_FAILURE() << name << " stays loaded: " << KVOLibraryManager::LastError();
}

std::string KVOTestSourceDir() {
  return KVO_TEST_SOURCE_DIR;
}

std::string KVOTestTempDir() {
  // A local static is built at the first call and destroyed at normal exit, which is when the
  // folder goes.
  static TempDir dir;
  return dir.path.string();
}

void KVOTestPrepareEnvironment() {
  // The last argument 0 keeps a value the caller's environment already has. The settings folder
  // below is set with 1, so it replaces any such value and the tests stay out of the user's own
  // settings.
  setenv("KVO_LIBRARY_PATH", KVO_TEST_LIBRARY_DIR, 0);
  setenv("KVO_RESOURCE_DIR", KVO_TEST_RESOURCE_DIR, 0);
  std::filesystem::path settings = std::filesystem::path(KVOTestTempDir()) / "settings";
  std::filesystem::create_directories(settings);
  setenv("KVO_SETTINGS_DIR", settings.c_str(), 1);
}

void KVOExpectInFreshProcess(const std::function<std::string()>& check) {
  // The thread-safe style starts the program again instead of forking this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child only. An empty answer from check exits with 0, which the parent
  // expects; any other text goes to stderr, where gtest shows it with the failure. The empty
  // pattern accepts any output.
  EXPECT_EXIT(
      {
        const std::string failed = check();
        std::fputs(failed.c_str(), stderr);
        std::exit(failed.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

void KVOExpectReadOncePerProcess(const char* variable, const std::function<bool()>& read) {
  struct Case {
    const char *first, *then;  // the variable at the first read and after it (null: undefined)
    bool answer;
  };
  const Case cases[] = {{"1", nullptr, true}, {"", nullptr, true}, {nullptr, "1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(variable) + (c.first ? std::string(" set to '") + c.first + "'" : " undefined"));
    KVOExpectInFreshProcess([&]() -> std::string {
      // The override has to be in place before the first read, since that read fixes the answer
      // for the process.
      KVOSetEnvOverride(variable, c.first);
      if (read() != c.answer) return "wrong first answer";
      KVOSetEnvOverride(variable, c.then);
      if (read() != c.answer) return "the answer followed a later change of the variable";
      return "";
    });
  }
}

KVOTestWithoutBinding::KVOTestWithoutBinding(const char* interfaceName) {
  // The loop has no break, so the last match wins. Unregistering waits until the walk over the
  // bindings is finished.
  for (const KVOBinding* binding : KVODictionary::AllBindings())
    if (std::string(binding->interfaceName) == interfaceName) _binding = binding;
  if (_binding) KVODictionary::Unregister(_binding);
}

KVOTestWithoutBinding::~KVOTestWithoutBinding() {
  if (_binding) KVODictionary::Register(_binding);
}
