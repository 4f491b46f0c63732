// The host's session scripts: the line reader, its errors, and a session run end to end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "KVOHostScript.h"
#include "KVOHostSession.h"

namespace {
struct ReaderTest : ::testing::Test {
  ReaderTest() {
    script.AddAction("say", "say WORD [WORD]", "repeats", 1, 2,
                     [this](const std::vector<std::string>& a, std::string&) {
                       for (const std::string& w : a) said.push_back(w);
                       return true;
                     });
    script.AddAction("fail", "fail", "always fails", 0, 0,
                     [](const std::vector<std::string>&, std::string& error) {
                       error = "as asked";
                       return false;
                     });
  }
  std::ostringstream out, err;
  KVOHostScript script{out, err};
  std::vector<std::string> said;
};

// Runs a whole script in a session of its own; answers the number of failed lines.
int RunSession(const std::string& text, std::string& out, std::string& err) {
  std::istringstream in(text);
  std::ostringstream o, e;
  int failed;
  {
    KVOHostSession session;
    failed = session.RunScript(in, o, e);
  }
  out = o.str();
  err = e.str();
  return failed;
}
}  // namespace

TEST_F(ReaderTest, EachLineIsReadAndBadOnesAreReportedWithTheirNumber) {
  struct Case {
    const char* line;
    bool ok;
    const char* message;  // for failures
  };
  const Case cases[] = {
      {"say hello", true, nullptr},
      {"   ", true, nullptr},
      {"# say nothing", true, nullptr},
      {"say \"two words\" x", true, nullptr},
      {"frob", false, "halvorn: line 1: unknown action 'frob' (see help)\n"},
      {"say", false, "halvorn: line 1: usage: say WORD [WORD]\n"},
      {"say a b c", false, "halvorn: line 1: usage: say WORD [WORD]\n"},
      {"say \"open", false, "halvorn: line 1: unclosed quote\n"},
      {"fail", false, "halvorn: line 1: fail: as asked\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    err.str("");
    EXPECT_EQ(c.ok, script.RunLine(c.line, 1));
    EXPECT_EQ(c.ok ? "" : c.message, err.str());
  }
  EXPECT_EQ((std::vector<std::string>{"hello", "two words", "x"}), said);
}

TEST_F(ReaderTest, ScriptGoesOnAfterABadLineAndCountsTheFailures) {
  std::istringstream in("say a\nfrob\nsay b\nfail\n");
  EXPECT_EQ(2, script.Run(in));
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), said);
  EXPECT_NE(std::string::npos, err.str().find("line 2:"));
  EXPECT_NE(std::string::npos, err.str().find("line 4:"));
}

TEST_F(ReaderTest, HelpListsEveryAction) {
  ASSERT_TRUE(script.RunLine("help", 1));
  for (const char* usage : {"help", "say WORD [WORD]", "fail"})
    EXPECT_NE(std::string::npos, out.str().find(usage)) << usage;
}

TEST(KVOHostSession, SampleSelectedPumpedAndDumped) {
  std::string out, err;
  int failed = RunSession(
      "create sample\n"
      "select Part1/PartBody/Pad.1\n"
      "idle\n"
      "dump selection\n"
      "dump journal\n"
      "dump scene\n",
      out, err);
  EXPECT_EQ(0, failed) << err;
  EXPECT_NE(std::string::npos, out.find("Opened sample [KVOPart], part Part1\n")) << out;
  EXPECT_NE(std::string::npos, out.find("Selection: 1 element(s)\n  Part1/PartBody/Pad.1\n")) << out;
  EXPECT_NE(std::string::npos, out.find("Journal: 0 record(s)\n")) << out;
  EXPECT_NE(std::string::npos, out.find("viewer sample root=")) << out;
}

TEST(KVOHostSession, BadLinesAreReportedAndTheSessionGoesOn) {
  std::string out, err;
  int failed = RunSession(
      "select Part1/PartBody\n"  // nothing open yet
      "create sample\n"
      "select Part1/NoSuchBody\n"
      "answer Maybe\n"
      "dump everything\n"
      "press NoPanel OK\n"
      "idle 0\n"
      "select Part1/PartBody\n"
      "dump selection\n",
      out, err);
  EXPECT_EQ(6, failed);
  for (const char* message :
       {"line 1: select: no document is open", "line 3: select: no feature 'NoSuchBody' under 'Part1'",
        "line 4: answer: no answer 'Maybe'", "line 5: dump: nothing called 'everything'",
        "line 6: press: no dialog 'NoPanel'", "line 7: idle: COUNT must be"})
    EXPECT_NE(std::string::npos, err.find(message)) << message << "\n" << err;
  EXPECT_NE(std::string::npos, out.find("  Part1/PartBody\n")) << "the line after the errors ran";
}

TEST(KVOHostSession, QueuedAnswersAnswerTheNextNotices) {
  std::string out, err;
  EXPECT_EQ(0, RunSession("answer Yes\ndump notices\n", out, err)) << err;
  EXPECT_NE(std::string::npos, out.find("Notices: 0")) << out;
}

TEST(KVOHostSession, TreeOfTheSampleShowsThroughTheNavigator) {
  std::string out, err;
  EXPECT_EQ(0, RunSession("create sample\ndump tree\n", out, err)) << err;
  EXPECT_NE(std::string::npos, out.find("Tree of sample:\n")) << out;
}

TEST(KVOHostSession, ReportsAreAskedOfTheLoadedLibrary) {
  {
    // A library that is not loaded: nobody to ask.
    KVOHostSession none("NoSuchLibrary");
    std::istringstream in("report\n");
    std::ostringstream o, e;
    EXPECT_EQ(1, none.RunScript(in, o, e));
    EXPECT_NE(std::string::npos, e.str().find("NoSuchLibrary shows no reports")) << e.str();
  }
  KVOHostSession session;
  ASSERT_TRUE(session.Load());
  std::istringstream in("create sample\nreport\nreport nope\n");
  std::ostringstream o, e;
  EXPECT_EQ(1, session.RunScript(in, o, e));
  EXPECT_NE(std::string::npos, o.str().find("Reports:")) << o.str();
  EXPECT_NE(std::string::npos, e.str().find("line 3: report: no report called 'nope'")) << e.str();
  EXPECT_TRUE(session.Unload());
}
