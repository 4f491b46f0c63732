#pragma once
// Where tests find the build's libraries and the project's resources, and a private settings folder.
#include <functional>
#include <string>

// Points the platform at the build's libraries and resources and at a fresh settings folder.
void KVOTestPrepareEnvironment();
std::string KVOTestLibraryDir();
std::string KVOTestResourceDir();
// The repository's own folder, for files kept beside the tests.
std::string KVOTestSourceDir();
// A folder of its own for this test process, removed at exit.
std::string KVOTestTempDir();
// For a test that needs the process as it is before any component library came: unloads those earlier
// tests loaded (whose bindings, to more derived types, would answer in place of the platform's or the
// test's own); the test fails when one stays.
void KVOTestUnloadLibraries();

// Runs check in a new process of this test program, started afresh, and expects it to hold: what the
// platform and the library read once per process (the environment at load, a process-wide instance)
// is read anew there, from the environment as it is when this is called. check answers what failed,
// or "" when everything held.
void KVOExpectInFreshProcess(const std::function<std::string()>& check);
// For a switch read from the environment once per process (any value sets it): in fresh processes,
// read answers true when the variable is set to "1" or "" at its first call and false when it is
// undefined, and keeps that answer when the variable changes afterwards.
void KVOExpectReadOncePerProcess(const char* variable, const std::function<bool()>& read);

struct KVOBinding;
// While it lives, the last binding of the interface is out of the dictionary, as when the library that
// offers it is not in the process; the binding is registered again at its end. Found() tells whether
// there was one. Objects that already answered keep their answer.
class KVOTestWithoutBinding {
 public:
  explicit KVOTestWithoutBinding(const char* interfaceName);
  ~KVOTestWithoutBinding();
  KVOTestWithoutBinding(const KVOTestWithoutBinding&) = delete;
  KVOTestWithoutBinding& operator=(const KVOTestWithoutBinding&) = delete;
  bool Found() const { return _binding != nullptr; }

 private:
  const KVOBinding* _binding = nullptr;
};
