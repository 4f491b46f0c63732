// Paths as documents name them: host-style (drive, UNC head, '\') as well as '/', on the text alone.
#include <gtest/gtest.h>

#include "KVOGetRealPath.h"

// A ".." removes the part kept before it: in the first row "." is skipped, Old is kept and then
// taken away again, which leaves C:\Parts\Bracket.KVOShape. When nothing remains, as for "a/..",
// the answer is "." and not an empty text.
TEST(KVOGetRealPath, LeavesOutDotsAndEmptyPartsInEitherStyle) {
  struct Case {
    const char* path;
    HRESULT hr;
    const char* real;
  };
  const Case cases[] = {
      {"C:\\Parts\\.\\Old\\..\\Bracket.KVOShape", S_OK, "C:\\Parts\\Bracket.KVOShape"},
      {"C:\\\\Parts\\Bracket.KVOShape", S_OK, "C:\\Parts\\Bracket.KVOShape"},
      {"\\\\server\\share\\a\\..\\b.KVOShape", S_OK, "\\\\server\\share\\b.KVOShape"},
      {"/home/x/./parts//../b.KVOShape", S_OK, "/home/x/b.KVOShape"},
      {"parts/b.KVOShape", S_OK, "parts/b.KVOShape"},
      {"a/..", S_OK, "."},
      // Nothing climbs above the root or the first part.
      {"C:\\..\\Windows\\x", E_FAIL, "unchanged"},
      {"/../etc/passwd", E_FAIL, "unchanged"},
      {"../b", E_FAIL, "unchanged"},
      {"", E_FAIL, "unchanged"},
  };
  for (const Case& c : cases) {
    // Rows that fail expect this very word back, which shows that a refused path leaves the output
    // as it was.
    KVOUnicodeString real("unchanged");
    EXPECT_EQ(c.hr, KVOGetRealPath(KVOUnicodeString(c.path), real)) << c.path;
    EXPECT_EQ(c.real, real.str()) << c.path;
  }
}

TEST(KVOSplitPath, GivesTheDirectoryAndTheFileNameInEitherStyle) {
  struct Case {
    const char* path;
    HRESULT hr;
    const char* directory;
    const char* file;
  };
  const Case cases[] = {
      {"C:\\Parts\\Bracket.KVOShape", S_OK, "C:\\Parts", "Bracket.KVOShape"},
      {"C:\\Bracket.KVOShape", S_OK, "C:\\", "Bracket.KVOShape"},
      {"C:Bracket.KVOShape", S_OK, "C:", "Bracket.KVOShape"},
      {"\\\\server\\share\\b.KVOShape", S_OK, "\\\\server\\share", "b.KVOShape"},
      {"/home/x/b.KVOShape", S_OK, "/home/x", "b.KVOShape"},
      {"/b.KVOShape", S_OK, "/", "b.KVOShape"},
      {"mixed/dir\\b.KVOShape", S_OK, "mixed/dir", "b.KVOShape"},
      {"b.KVOShape", S_OK, "", "b.KVOShape"},
      {"C:\\Parts\\", E_FAIL, "d", "f"},
      {"\\\\server", E_FAIL, "d", "f"},
      {"", E_FAIL, "d", "f"},
  };
  for (const Case& c : cases) {
    // The failing rows expect "d" and "f" back. For a bare file name the "d" must be replaced by
    // an empty text.
    KVOUnicodeString directory("d"), file("f");
    EXPECT_EQ(c.hr, KVOSplitPath(KVOUnicodeString(c.path), directory, file)) << c.path;
    EXPECT_EQ(c.directory, directory.str()) << c.path;
    EXPECT_EQ(c.file, file.str()) << c.path;
  }
}
