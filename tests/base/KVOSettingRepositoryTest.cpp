// Setting repositories: typed values, the file they are saved to and read back from, the layers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KVOEnv.h"
#include "KVOSettingRepository.h"
#include "KVOTestEnvironment.h"

namespace fs = std::filesystem;

namespace {
// Each test gets folders and a repository of its own: repositories live for the whole process.
class KVOSettingRepositoryTest : public ::testing::Test {
 protected:
  // Sends user settings and administrator resources to folders under one root named after the
  // test. Leftovers of an earlier run are deleted first, and both overrides are in place before
  // the repository is used. The resources folder is only named here; tests that need it create it
  // through WriteFile.
  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root = fs::path(KVOTestTempDir()) / ("settings-" + test);
    fs::remove_all(root);
    fs::create_directories(root / "user");
    KVOSetEnvOverride("KVO_SETTINGS_DIR", (root / "user").c_str());
    KVOSetEnvOverride("KVO_RESOURCE_DIR", (root / "resources").c_str());
    name = "KVOTest" + test;
    repo = KVOSettingRepository::GetRepository(name.c_str());
    ASSERT_NE(nullptr, repo);
    repo->Clear();
  }
  void TearDown() override {
    // TearDown also runs when the assertion in SetUp has failed, and repo may be null then.
    if (repo) repo->Clear();
    for (const char* n : {"KVO_SETTINGS_DIR", "KVO_RESOURCE_DIR", "HOME"}) KVORemoveEnvOverride(n);
  }
  // The temporary stream is closed when the statement ends, so the repository finds the complete
  // text. Binary mode leaves \r\n as given.
  void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // A file that cannot be opened gives an empty string and no failure, so a search that expects to
  // find nothing would also pass on a missing file.
  std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path root;
  std::string name;
  KVOSettingRepository* repo = nullptr;
};
}  // namespace

TEST_F(KVOSettingRepositoryTest, RepositoriesAreSharedByName) {
  EXPECT_EQ(repo, KVOSettingRepository::GetRepository(name.c_str()));
  EXPECT_NE(repo, KVOSettingRepository::GetRepository("Tree"));
  EXPECT_STREQ(name.c_str(), repo->GetName());
  // The name becomes part of a file name, so empty names, dot names and names with either kind of
  // slash get no repository.
  for (const char* bad : {"", "..", ".", "a/b", "..\\up"})
    EXPECT_EQ(nullptr, KVOSettingRepository::GetRepository(bad));
  EXPECT_EQ(nullptr, KVOSettingRepository::GetRepository(nullptr));
}

TEST_F(KVOSettingRepositoryTest, ReadsBackWhatWasWrittenWithItsType) {
  EXPECT_EQ(S_OK, repo->WriteSetting("Depth", 12));
  EXPECT_EQ(S_OK, repo->WriteSetting("Visible", true));
  EXPECT_EQ(S_OK, repo->WriteSetting("Label", KVOUnicodeString("Pad")));
  // A string literal converts to bool more readily than to a string class, so this write could end
  // up as "true"; reading it back as text below shows that it did not.
  EXPECT_EQ(S_OK, repo->WriteSetting("Literal", "text, not a bool"));
  int i = 0;
  bool b = false;
  KVOUnicodeString s;
  EXPECT_EQ(S_OK, repo->ReadSetting("Depth", i));
  EXPECT_EQ(12, i);
  EXPECT_EQ(S_OK, repo->ReadSetting("Visible", b));
  EXPECT_TRUE(b);
  EXPECT_EQ(S_OK, repo->ReadSetting("Literal", s));
  EXPECT_EQ(KVOUnicodeString("text, not a bool"), s);
  // Another type, or no value at all: E_FAIL and the variable untouched.
  i = -1;
  EXPECT_EQ(E_FAIL, repo->ReadSetting("Label", i));
  EXPECT_EQ(E_FAIL, repo->ReadSetting("Missing", i));
  EXPECT_EQ(-1, i);
  EXPECT_EQ(E_FAIL, repo->ReadSetting(nullptr, i));
  // Overwriting may change the type.
  EXPECT_EQ(S_OK, repo->WriteSetting("Depth", KVOUnicodeString("deep")));
  EXPECT_EQ(E_FAIL, repo->ReadSetting("Depth", i));
}

TEST_F(KVOSettingRepositoryTest, RefusesKeysTheFileCannotHold) {
  // The file has one key=type:value per line, and # at the start marks a comment. A key holding =
  // or a line break, or starting with #, could not be read back as the same key.
  for (const char* bad : {"", "a=b", "two\nlines", "cr\r", "#comment"})
    EXPECT_EQ(E_INVALIDARG, repo->WriteSetting(bad, 1)) << bad;
  EXPECT_EQ(E_INVALIDARG, repo->WriteSetting(nullptr, 1));
  // A # further in, a colon and a space are harmless, because the key runs up to the equals sign.
  EXPECT_EQ(S_OK, repo->WriteSetting("a#b: c", 1));
}

TEST_F(KVOSettingRepositoryTest, SavedValuesComeBackFromTheFile) {
  // Mixes real line breaks with a backslash followed by the letter n, then =, : and a final
  // backslash. If backslashes were not escaped on saving, the two characters \n would come back as
  // a line break.
  const char* tricky = "line 1\nline 2\r\\n is not a newline = : \\";
  repo->WriteSetting("Text", KVOUnicodeString(tricky));
  repo->WriteSetting("Spaces", KVOUnicodeString("  padded  "));
  repo->WriteSetting("Empty", KVOUnicodeString(""));
  // The smallest int, written as a subtraction because 2147483648 does not fit an int.
  repo->WriteSetting("Negative", -2147483647 - 1);
  repo->WriteSetting("Off", false);
  repo->WriteSetting("Node.Expand", 3);
  ASSERT_EQ(S_OK, repo->SaveRepository());
  fs::path file = root / "user" / (name + ".KVOSetting");
  EXPECT_EQ(file.string(), repo->GetFilePath());
  ASSERT_TRUE(fs::exists(file));
  EXPECT_NE(std::string::npos, ReadFile(file).find("Node.Expand=int:3\n"));

  // Drops the values held in memory, so the reads below have to come from the saved file.
  repo->Clear();
  KVOUnicodeString s;
  int i = 0;
  // Starts as true so that reading the saved false makes a difference.
  bool b = true;
  ASSERT_EQ(S_OK, repo->ReadSetting("Text", s));
  EXPECT_EQ(KVOUnicodeString(tricky), s);
  ASSERT_EQ(S_OK, repo->ReadSetting("Spaces", s));
  EXPECT_EQ(KVOUnicodeString("  padded  "), s);
  ASSERT_EQ(S_OK, repo->ReadSetting("Empty", s));
  EXPECT_TRUE(s.IsEmpty());
  ASSERT_EQ(S_OK, repo->ReadSetting("Negative", i));
  EXPECT_EQ(-2147483647 - 1, i);
  ASSERT_EQ(S_OK, repo->ReadSetting("Off", b));
  EXPECT_FALSE(b);
  ASSERT_EQ(S_OK, repo->ReadSetting("Node.Expand", i));
  EXPECT_EQ(3, i);
}

TEST_F(KVOSettingRepositoryTest, BadLinesAreSkippedAndTheRestRead) {
  // Good lines stand before, between and after the bad ones. The first ends in \r\n, and the \r
  // must not become part of the 7. The last has no newline and splits at the first = and the first
  // colon after it, leaving "a=b:c" as the value. "BadEscape" holds an unknown escape, and
  // "Dangling" ends in a lone backslash.
  WriteFile(root / "user" / (name + ".KVOSetting"),
            "# comment\n"
            "Good=int:7\r\n"
            "NoEquals int:1\n"
            "=int:1\n"
            "NoType=7\n"
            "Unknown=float:1.5\n"
            "NotANumber=int:12abc\n"
            "TooBig=int:99999999999\n"
            "EmptyInt=int:\n"
            "Yes=bool:yes\n"
            "BadEscape=string:a\\qb\n"
            "Dangling=string:a\\\n"
            "\n"
            "Flag=bool:true\n"
            "Text=string:a=b:c");
  int i = 0;
  bool b = false;
  KVOUnicodeString s;
  EXPECT_EQ(S_OK, repo->ReadSetting("Good", i));
  EXPECT_EQ(7, i);
  EXPECT_EQ(S_OK, repo->ReadSetting("Flag", b));
  EXPECT_TRUE(b);
  EXPECT_EQ(S_OK, repo->ReadSetting("Text", s));
  EXPECT_EQ(KVOUnicodeString("a=b:c"), s);
  // "NoEquals int" is what a reader splitting that line at its colon would take for the key.
  // "NotANumber" must not be read as 12, nor "TooBig" cut down to fit an int.
  for (const char* key : {"NoEquals int", "NoType", "Unknown", "NotANumber", "TooBig", "EmptyInt"})
    EXPECT_EQ(E_FAIL, repo->ReadSetting(key, i)) << key;
  EXPECT_EQ(E_FAIL, repo->ReadSetting("Yes", b));
  EXPECT_EQ(E_FAIL, repo->ReadSetting("BadEscape", s));
  EXPECT_EQ(E_FAIL, repo->ReadSetting("Dangling", s));
}

TEST_F(KVOSettingRepositoryTest, UnreadableFileCountsAsEmpty) {
  fs::create_directories(root / "user" / (name + ".KVOSetting"));  // a folder where the file should be
  int i = 0;
  EXPECT_EQ(E_FAIL, repo->ReadSetting("Any", i));
  // Writing changes only the value in memory, so it succeeds; the folder in the file's place is
  // noticed when saving.
  EXPECT_EQ(S_OK, repo->WriteSetting("Any", 1));
  EXPECT_EQ(E_FAIL, repo->SaveRepository());
}

TEST_F(KVOSettingRepositoryTest, AFileThatIsNotRegularIsNeitherReadNorReplaced) {
  // A FIFO with no writer would hold the reader for ever; a save would replace it with a file.
  fs::path file = root / "user" / (name + ".KVOSetting");
  ASSERT_EQ(0, mkfifo(file.c_str(), 0600));
  int i = 0;
  EXPECT_EQ(E_FAIL, repo->ReadSetting("Any", i));
  EXPECT_EQ(S_OK, repo->WriteSetting("Any", 1));
  EXPECT_EQ(E_FAIL, repo->SaveRepository());
  // symlink_status looks at the entry itself, so this proves that the FIFO is still there after
  // the refused save.
  EXPECT_EQ(fs::file_type::fifo, fs::symlink_status(file).type());
}

TEST_F(KVOSettingRepositoryTest, ASaveKeepsTheFilesModeAndFollowsItsLink) {
  // Settings kept elsewhere and linked in, readable by their owner only.
  fs::path kept = root / "kept" / "settings.txt";
  WriteFile(kept, "# kept\n");
  fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
  fs::path file = root / "user" / (name + ".KVOSetting");
  fs::create_symlink(kept, file);
  repo->WriteSetting("Depth", 3);
  ASSERT_EQ(S_OK, repo->SaveRepository());
  // Renaming a new file over the path would have replaced the link and left the linked file with
  // its old text.
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_NE(std::string::npos, ReadFile(kept).find("Depth=int:3\n"));
  // A newly created file would normally get its mode from the process defaults, which could let
  // others read it.
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write, fs::status(kept).permissions());
}

TEST_F(KVOSettingRepositoryTest, SaveFailsWhenTheFolderCannotBeMade) {
  WriteFile(root / "blocker", "a file, not a folder");
  // A path that runs through a regular file cannot be created as a folder, whatever rights the
  // user running the test has.
  KVOSetEnvOverride("KVO_SETTINGS_DIR", (root / "blocker" / "settings").c_str());
  repo->WriteSetting("Key", 1);
  EXPECT_EQ(E_FAIL, repo->SaveRepository());
}

TEST_F(KVOSettingRepositoryTest, SettingsDirFallsBackToHome) {
  // A null override makes the variable count as unset, whereas removing the override would bring
  // back the value of the real environment.
  KVOSetEnvOverride("KVO_SETTINGS_DIR", nullptr);
  KVOSetEnvOverride("HOME", (root / "home").c_str());
  fs::path expected = root / "home" / ".halvorn" / "settings" / (name + ".KVOSetting");
  EXPECT_EQ(expected.string(), repo->GetFilePath());
  repo->WriteSetting("Key", 5);
  ASSERT_EQ(S_OK, repo->SaveRepository());
  EXPECT_TRUE(fs::exists(expected));
  KVOSetEnvOverride("HOME", nullptr);
  // With neither variable there is no place for the file: the path is empty and a save fails.
  EXPECT_EQ("", repo->GetFilePath());
  EXPECT_EQ(E_FAIL, repo->SaveRepository());
}

TEST_F(KVOSettingRepositoryTest, UserValuesHideAdminValuesUntilReset) {
  // The administrator's file lies in "settings" under the resource folder, and the user's file
  // with the same name lies in the settings folder.
  WriteFile(root / "resources" / "settings" / (name + ".KVOSetting"), "Depth=int:10\nColor=string:red\n");
  WriteFile(root / "user" / (name + ".KVOSetting"), "Depth=int:20\n");
  int i = 0;
  KVOUnicodeString s;
  EXPECT_EQ(S_OK, repo->ReadSetting("Depth", i));
  EXPECT_EQ(20, i);
  EXPECT_EQ(S_OK, repo->ReadSetting("Color", s));
  EXPECT_EQ(KVOUnicodeString("red"), s);
  // A user value of another type hides the admin value too.
  repo->WriteSetting("Color", 3);
  // The lookup stops at the user's int; it does not go on to the administrator's "red" because the
  // type fails to match.
  EXPECT_EQ(E_FAIL, repo->ReadSetting("Color", s));

  // Drops the user's values in memory, so Depth goes from 20 back to 10. The user's file still
  // holds 20 until the save below rewrites it.
  EXPECT_EQ(S_OK, repo->ResetToAdminValues());
  EXPECT_EQ(S_OK, repo->ReadSetting("Depth", i));
  EXPECT_EQ(10, i);
  EXPECT_EQ(S_OK, repo->ReadSetting("Color", s));
  // Saving writes only the user's values, so none remain in the user file.
  ASSERT_EQ(S_OK, repo->SaveRepository());
  EXPECT_EQ(std::string::npos, ReadFile(root / "user" / (name + ".KVOSetting")).find("Depth"));
  EXPECT_TRUE(fs::exists(root / "resources" / "settings" / (name + ".KVOSetting")));
}

// A key the administrator locked reads his value, whatever the user's file says, and refuses writes;
// the others go on as before.
TEST_F(KVOSettingRepositoryTest, AKeyTheAdministratorLockedReadsHisValueAndRefusesWrites) {
  // A lock is a second entry, the key followed by ".locked", and it has to be true: Width has one
  // set to false and stays open.
  WriteFile(root / "resources" / "settings" / (name + ".KVOSetting"),
            "Depth=int:10\nDepth.locked=bool:true\nWidth=int:1\nWidth.locked=bool:false\n");
  WriteFile(root / "user" / (name + ".KVOSetting"), "Depth=int:20\nWidth=int:2\nHeight.locked=bool:true\n");
  EXPECT_TRUE(repo->IsLocked("Depth"));
  EXPECT_FALSE(repo->IsLocked("Width"));
  EXPECT_FALSE(repo->IsLocked("Height")) << "only the administrator locks";
  EXPECT_FALSE(repo->IsLocked(nullptr));
  int i = 0;
  EXPECT_EQ(S_OK, repo->ReadSetting("Depth", i));
  // The user's file says 20, but the value of a locked key comes from the administrator's file.
  EXPECT_EQ(10, i);
  EXPECT_EQ(E_FAIL, repo->WriteSetting("Depth", 30));
  EXPECT_EQ(S_OK, repo->ReadSetting("Depth", i));
  EXPECT_EQ(10, i);
  EXPECT_EQ(S_OK, repo->ReadSetting("Width", i));
  EXPECT_EQ(2, i);
  // The lock entry for Height stands in the user's file, where it has no effect, so the write goes
  // through.
  EXPECT_EQ(S_OK, repo->WriteSetting("Height", 4));
}

// The counted read answers how many values it read into the caller's variable.
TEST_F(KVOSettingRepositoryTest, ACountedReadAnswersHowManyValuesItRead) {
  ASSERT_EQ(S_OK, repo->WriteSetting("IdentType", 2));
  ASSERT_EQ(S_OK, repo->WriteSetting("Label", "text"));
  struct Case {
    const char* key;
    int count, read, value;
  };
  // Columns are key, count asked for, count read and the value afterwards. Asking for 0 reads
  // nothing even though the key exists, and a text or a missing key gives 0; in these cases the
  // variable keeps its -1.
  const Case cases[] = {
      {"IdentType", 1, 1, 2}, {"IdentType", 0, 0, -1}, {"Label", 1, 0, -1}, {"None", 1, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.count));
    int value = -1;
    EXPECT_EQ(c.read, repo->ReadSetting(c.key, value, c.count));
    EXPECT_EQ(c.value, value);
  }
  // The extra arguments do not select another repository: the same name gives the same object.
  EXPECT_EQ(KVOSettingRepository::GetRepository("ProductStructure"),
            KVOSettingRepository::GetRepository("ProductStructure", 0, 1, nullptr));
}
