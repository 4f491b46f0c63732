#pragma once
// Where tests find the build's libraries and the project's resources, and a private settings folder.
#include <string>

// Points the platform at the build's libraries and resources and at a fresh settings folder.
void KVOTestPrepareEnvironment();
std::string KVOTestLibraryDir();
std::string KVOTestResourceDir();
// A folder of its own for this test process, removed at exit.
std::string KVOTestTempDir();
