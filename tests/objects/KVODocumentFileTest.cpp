// What a save replaces and what an open reads: only regular files, through links, keeping their mode.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>

#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVODocumentWriter.h"
#include "KVOPartBuilder.h"
#include "KVOTestEnvironment.h"

namespace fs = std::filesystem;

namespace {
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// stat follows links, so a link gives the mode of the file it leads to. The mask drops the file
// type bits and keeps the permissions with the set-id and sticky bits; a path that cannot be
// examined gives 0.
mode_t ModeOf(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A fresh folder per test, so what one leaves does not meet another.
std::string Folder(const char* name) {
  std::string folder = KVOTestTempDir() + "/" + name;
  // The temporary folder may still hold what an earlier run left, which would upset the tests that
  // compare the full list of entries.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Nothing but the named entries: a save leaves no temporary file behind.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // A directory iterator promises no order, so the names are sorted before they are compared with
  // a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

class KVODocumentFile : public ::testing::Test {
 protected:
  // BuildSample hands over a reference that the fixture keeps for the length of one test and gives
  // back in TearDown.
  void SetUp() override { _doc = KVOPartBuilder::BuildSample(); }
  void TearDown() override { _doc->Release(); }

  HRESULT Save(const std::string& path) { return _doc->Save(path, _error); }
  std::string Text() const { return KVODocumentWriter::WriteText(*_doc); }
  HRESULT Open(const std::string& path) {
    // Starts as a pointer that is not null, so that a failed open which does not set it to null is
    // caught by the comparison two lines down.
    KVODocument* read = reinterpret_cast<KVODocument*>(0x1);
    HRESULT hr = KVODocument::Open(path, &read, _error);
    EXPECT_EQ(SUCCEEDED(hr), read != nullptr);
    if (read) read->Release();
    return hr;
  }

  KVODocument* _doc = nullptr;
  std::string _error;
};
}  // namespace

TEST_F(KVODocumentFile, ASaveKeepsTheModeOfTheFileItReplaces) {
  std::string folder = Folder("modes");
  // 0444 is the telling one: the old file cannot be opened for writing by an ordinary user, yet
  // the save must replace it and leave it read-only.
  for (mode_t mode : {0600, 0640, 0444, 0755}) {
    SCOPED_TRACE(mode);
    // to_string writes the mode in decimal, so 0600 gives part384.KVOPart; the names only have to
    // differ.
    std::string path = folder + "/part" + std::to_string(mode) + ".KVOPart";
    // The unnamed stream is closed at the end of the statement, so the old text is in the file
    // before its mode changes.
    std::ofstream(path) << "old";
    ASSERT_EQ(0, chmod(path.c_str(), mode));
    ASSERT_EQ(S_OK, Save(path)) << _error;
    EXPECT_EQ(mode, ModeOf(path));
    EXPECT_EQ(Text(), Slurp(path));
  }
}

TEST_F(KVODocumentFile, ANewFileTakesTheModeTheUmaskGives) {
  std::string folder = Folder("umask");
  // The umask belongs to the whole process, hence the guard that puts it back. An ordinary new
  // file asks for 0666, and 0666 without the bits of 027 leaves the 0640 expected below.
  mode_t saved = umask(027);
  KVOCallOnExit restore([saved] { umask(saved); });
  ASSERT_EQ(S_OK, Save(folder + "/new.KVOPart")) << _error;
  EXPECT_EQ(0640u, ModeOf(folder + "/new.KVOPart"));
  // The only entry is the saved file, so whatever the save wrote aside is gone by now.
  EXPECT_EQ(std::vector<std::string>{"new.KVOPart"}, Entries(folder));
}

TEST_F(KVODocumentFile, ASaveThroughALinkReplacesTheFileItNames) {
  std::string folder = Folder("links");
  fs::create_directories(folder + "/real");
  std::string named = folder + "/real/part.KVOPart";
  std::ofstream(named) << "old";
  // A mode narrower than a new file commonly gets, so that a save which made a new file without
  // copying the mode would show.
  ASSERT_EQ(0, chmod(named.c_str(), 0600));
  // A relative link, and a link to that link.
  fs::create_symlink("real/part.KVOPart", folder + "/link.KVOPart");
  // This link goes to the other link, so the save has to follow two steps: chain, then link, then
  // real/part.KVOPart, the last one taken relative to the folder that holds the link.
  fs::create_symlink(folder + "/link.KVOPart", folder + "/chain.KVOPart");
  for (const char* through : {"/link.KVOPart", "/chain.KVOPart"}) {
    SCOPED_TRACE(through);
    // Put back to "old" on each pass; otherwise the second pass could succeed on the text the
    // first one left. Truncating an existing file keeps its mode of 0600.
    std::ofstream(named) << "old";
    ASSERT_EQ(S_OK, Save(folder + through)) << _error;
    EXPECT_TRUE(fs::is_symlink(folder + "/link.KVOPart"));
    EXPECT_TRUE(fs::is_symlink(folder + "/chain.KVOPart"));
    EXPECT_EQ(Text(), Slurp(named));
    EXPECT_EQ(0600u, ModeOf(named));
    // The listing of the real folder shows that no temporary file stays beside the file the link
    // names.
    EXPECT_EQ((std::vector<std::string>{"part.KVOPart"}), Entries(folder + "/real"));
  }
  // The document remembers the path it was given, not the file the links led to.
  EXPECT_EQ(folder + "/chain.KVOPart", _doc->GetStorageName());
  // A link to a file not made yet makes that file.
  fs::create_symlink("real/later.KVOPart", folder + "/dangling.KVOPart");
  ASSERT_EQ(S_OK, Save(folder + "/dangling.KVOPart")) << _error;
  EXPECT_TRUE(fs::is_symlink(folder + "/dangling.KVOPart"));
  EXPECT_EQ(Text(), Slurp(folder + "/real/later.KVOPart"));
}

TEST_F(KVODocumentFile, ATargetThatIsNotARegularFileIsRefusedAndLeftAsItWas) {
  std::string folder = Folder("special");
  // Nobody reads this FIFO, so a plain open for writing would wait without end; the save has to
  // look at the type of its target first.
  ASSERT_EQ(0, mkfifo((folder + "/fifo").c_str(), 0600));
  fs::create_directory(folder + "/folder");
  fs::create_symlink("/dev/null", folder + "/device");
  fs::create_symlink("loop-b", folder + "/loop-a");
  fs::create_symlink("loop-a", folder + "/loop-b");
  struct Case {
    const char* name;
    fs::file_type type;
  };
  // The types are those symlink_status gives, which looks at the entry itself: "device" and
  // "loop-a" are therefore links, whatever they lead to. Finding the same type afterwards shows
  // that the entry was not replaced.
  const Case cases[] = {{"fifo", fs::file_type::fifo},
                        {"folder", fs::file_type::directory},
                        {"device", fs::file_type::symlink},
                        {"loop-a", fs::file_type::symlink}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = folder + "/" + c.name;
    EXPECT_EQ(E_FAIL, Save(path));
    EXPECT_NE(std::string::npos, _error.find(path + ": cannot be written")) << _error;
    EXPECT_EQ(c.type, fs::symlink_status(path).type());
  }
  // A save that replaces its target by renaming could, with enough rights, put a regular file in
  // place of the device; this looks at the device itself.
  EXPECT_EQ(fs::file_type::character, fs::status("/dev/null").type());
  EXPECT_EQ((std::vector<std::string>{"device", "fifo", "folder", "loop-a", "loop-b"}), Entries(folder));
}

TEST_F(KVODocumentFile, ASaveNeverWritesThroughWhatHoldsItsTemporaryName) {
  // Whatever stands where the save writes aside is neither written through nor removed.
  std::string folder = Folder("aside");
  std::string path = folder + "/part.KVOPart", victim = folder + "/victim";
  std::ofstream(victim) << "untouched";
  // The name has to match the one the save tries first, the target with .tmp and the process
  // number, as in part.KVOPart.tmp4242. If the writer's naming changes, this must follow, or the
  // test passes without meeting the case.
  std::string aside = path + ".tmp" + std::to_string(getpid());
  fs::create_symlink(victim, aside);
  // The taken name is no reason to fail: the save still succeeds, and the three checks that follow
  // tell the victim, the link and the new file apart.
  ASSERT_EQ(S_OK, Save(path)) << _error;
  EXPECT_EQ("untouched", Slurp(victim));
  EXPECT_TRUE(fs::is_symlink(aside));
  EXPECT_EQ(Text(), Slurp(path));
}

TEST_F(KVODocumentFile, OpenReadsOnlyARegularFileAndNeverBlocks) {
  std::string folder = Folder("open");
  ASSERT_EQ(S_OK, Save(folder + "/part.KVOPart")) << _error;
  fs::create_symlink("part.KVOPart", folder + "/link.KVOPart");
  EXPECT_EQ(S_OK, Open(folder + "/link.KVOPart")) << _error;
  // A FIFO without a writer would hold a reader for ever; one with a writer would feed it a stream.
  ASSERT_EQ(0, mkfifo((folder + "/fifo").c_str(), 0600));
  ASSERT_EQ(0, mkfifo((folder + "/fed").c_str(), 0600));
  // Opened for both reading and writing, a FIFO on Linux does not wait for another end, and this
  // descriptor then counts as its writer for as long as it is open.
  int fed = open((folder + "/fed").c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_LE(0, fed);
  KVOCallOnExit closeFed([fed] { close(fed); });
  // At most 4096 bytes, which fit in the pipe's buffer, so the single write below takes them all
  // although nobody is reading.
  std::string text = Text().substr(0, 4096);
  ASSERT_EQ(static_cast<ssize_t>(text.size()), write(fed, text.data(), text.size()));
  fs::create_directory(folder + "/folder.KVOPart");
  // This device never reaches an end, so a reader that went by the name alone would go on until
  // memory ran out.
  fs::create_symlink("/dev/zero", folder + "/zero.KVOPart");
  for (std::string name : {"fifo", "fed", "folder.KVOPart", "zero.KVOPart"}) {
    SCOPED_TRACE(name);
    std::string path = folder + "/" + name;
    EXPECT_EQ(E_FAIL, Open(path));
    // The whole message is compared, so each kind is refused for its type and not for some later
    // failure to parse what was read.
    EXPECT_EQ(path + ": cannot be read (not a regular file)", _error);
  }
  EXPECT_EQ(E_FAIL, Open(folder + "/missing.KVOPart"));
  EXPECT_EQ(folder + "/missing.KVOPart: cannot be read (No such file or directory)", _error);
}
