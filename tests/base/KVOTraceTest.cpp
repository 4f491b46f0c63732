// Named traces: which names KVO_TRACE switches on, and what a trace line looks like.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "KVOEnv.h"
#include "KVOTrace.h"
#include "MfCcpTrace.h"

namespace {
// Captures what traces write by putting its own sink in place for the length of a test. The sink
// holds a pointer to the fixture, so TearDown has to put the previous one back before the fixture
// is destroyed.
class KVOTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _previous = KVOTrace::SetSink([this](const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    KVOTrace::SetSink(_previous);
    // The override belongs to the process and not to the fixture, so it would carry over into
    // later tests if it stayed.
    KVORemoveEnvOverride("KVO_TRACE");
  }
  std::vector<std::string> lines;

 private:
  KVOTrace::Sink _previous;
};
}  // namespace

TEST_F(KVOTraceTest, ActiveWhenListedOrAll) {
  struct Case {
    const char* setting;
    bool active;
  };
  // The setting is cut at commas, blanks around a name are dropped and empty names are skipped.
  // What remains must equal the whole name, case included, so neither "Properties" nor
  // "Properties_UI_More" switches on "Properties_UI".
  const Case cases[] = {
      {nullptr, false},
      {"", false},
      {"Properties_UI", true},
      {"Tree, Properties_UI ", true},
      {"Tree,,Properties_UI", true},
      {"all", true},
      {"Tree,all", true},
      {"Properties", false},
      {"Properties_UI_More", false},
      {"properties_ui", false},
  };
  // One trace serves all the cases, so IsActive has to follow each change of the setting and
  // cannot settle its answer when the trace is made.
  KVOTrace trace("Properties_UI");
  for (const Case& c : cases) {
    KVOSetEnvOverride("KVO_TRACE", c.setting);
    EXPECT_EQ(c.active, trace.IsActive()) << (c.setting ? c.setting : "(undefined)");
  }
}

TEST_F(KVOTraceTest, PrintsFormattedLinesPrefixedWithTheName) {
  KVOTrace trace("Tree");
  KVOSetEnvOverride("KVO_TRACE", "Tree");
  trace.Print("node %s at depth %d", "Pad.1", 3);
  trace.Print("already ended\n");
  trace.Print("%s", std::string(3000, 'x').c_str());  // longer than any fixed buffer
  KVOSetEnvOverride("KVO_TRACE", "Other");
  trace.Print("not shown");
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ("Tree: node Pad.1 at depth 3\n", lines[0]);
  EXPECT_EQ("Tree: already ended\n", lines[1]);
  // "Tree: " makes 6 characters, the text 3000 and the added line end 1, so a total of 3007 shows
  // that nothing was cut.
  EXPECT_EQ(6u + 3000u + 1u, lines[2].size());
}

TEST_F(KVOTraceTest, WritesPiecesAsTheyAreOnlyWhenActive) {
  KVOTrace trace("Tree");
  // The pass under "Other" must leave no lines. The pass under "Tree" leaves two, since the empty
  // piece never reaches the sink, and they carry neither a prefix nor an added line end.
  for (const char* active : {"Other", "Tree"}) {
    KVOSetEnvOverride("KVO_TRACE", active);
    trace.Write("Path : ");
    trace.Write("");
    trace.Write("/Pad.1\n");
  }
  EXPECT_EQ((std::vector<std::string>{"Path : ", "/Pad.1\n"}), lines);
}

TEST(MfCcpTrace, ALineGatheredInAStreamIsWrittenOnlyWhenTheTraceIsActiveAndTheStreamEmpties) {
  std::vector<std::string> lines;
  KVOTrace::Sink previous = KVOTrace::SetSink([&lines](const std::string& line) { lines.push_back(line); });
  MfCcpTrace trace("QXccp");
  for (const char* active : {"", "QXccp"}) {
    KVOSetEnvOverride("KVO_TRACE", active);
    std::ostringstream stream;
    stream << "paste of " << 2 << " features";
    trace.DumpNow(stream);
    // The stream is emptied in the inactive pass too, so a caller that reuses it does not carry
    // old text into its next line.
    EXPECT_TRUE(stream.str().empty());
  }
  KVORemoveEnvOverride("KVO_TRACE");
  KVOTrace::SetSink(previous);
  ASSERT_EQ(1u, lines.size());
  EXPECT_NE(std::string::npos, lines[0].find("QXccp: paste of 2 features"));
}
