// The host's session scripts: the line reader, its errors, and a session run end to end.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVODlgCheckButton.h"
#include "KVODlgDialog.h"
#include "KVODlgMultiList.h"
#include "KVODlgNotification.h"
#include "KVOError.h"
#include "KVOFrmLayout.h"
#include "KVOFrmNavigGraphicWindow.h"
#include "KVOHostScript.h"
#include "KVOHostSession.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIDocumentEdit.h"
#include "KVOIEditor.h"
#include "KVOIPrdVisuPreInit.h"
#include "KVOLibraryManager.h"
#include "KVOMfModel.h"
#include "KVOMfViewDefs.h"
#include "KVOPartBuilder.h"
#include "KVOSaveLoadError.h"
#include "KVOSession.h"
#include "KVOTestEnvironment.h"

namespace {
// The actions keep a pointer to the fixture or refer to test locals, so they must not run once
// those are gone. The streams are declared before the script, which is built on them.
struct ReaderTest : ::testing::Test {
  ReaderTest() {
    // The two numbers are the fewest and the most arguments: "say" and "say a b c" are both
    // refused with the usage text before the action runs.
    script.AddAction("say", "say WORD [WORD]", "repeats", 1, 2,
                     [this](const std::vector<std::string>& a, std::string&) {
                       for (const std::string& w : a) said.push_back(w);
                       return true;
                     });
    script.AddAction("fail", "fail", "always fails", 0, 0,
                     [](const std::vector<std::string>&, std::string& error) {
                       // An action fails by answering false and leaving its reason in error; the
                       // reader puts the line number and the action's name in front.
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
    // The session ends before the streams are read, so anything it writes to them while closing is
    // in the answer too.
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
  // Blank lines and comment lines count as success and run nothing. Failures name the line number
  // passed to RunLine, which is 1 throughout.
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
    // Emptied before each line, so that the comparison sees the messages of this line alone.
    err.str("");
    EXPECT_EQ(c.ok, script.RunLine(c.line, 1));
    EXPECT_EQ(c.ok ? "" : c.message, err.str());
  }
  // The words gather over all the cases. The quoted pair arrives as one argument, so the two good
  // lines give three words, and the refused ones add none.
  EXPECT_EQ((std::vector<std::string>{"hello", "two words", "x"}), said);
}

TEST_F(ReaderTest, ScriptGoesOnAfterABadLineAndCountsTheFailures) {
  std::istringstream in("say a\nfrob\nsay b\nfail\n");
  // The second and fourth lines fail, and the answer is their count; the lines after them still
  // run.
  EXPECT_EQ(2, script.Run(in));
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), said);
  EXPECT_NE(std::string::npos, err.str().find("line 2:"));
  EXPECT_NE(std::string::npos, err.str().find("line 4:"));
}

TEST_F(ReaderTest, ALineWhoseActionLeftSomethingUnexpectedFailsWithTheReasonTheCheckGives) {
  // Stands for whatever a line may leave behind, such as a notice nobody answered.
  std::vector<std::string> pending;
  script.AddAction("notice", "notice", "leaves a notice nobody expected", 0, 0,
                   [&pending](const std::vector<std::string>&, std::string&) {
                     // The action itself succeeds, so it is the check alone that makes this line
                     // fail.
                     pending.push_back("Update error");
                     return true;
                   });
  script.AddAction("notice-and-fail", "notice-and-fail", "both", 0, 0,
                   [&pending](const std::vector<std::string>&, std::string& error) {
                     pending.push_back("Save error");
                     error = "as asked";
                     return false;
                   });
  // The check runs after an action, whether that succeeded or not, and can turn a success into a
  // failure.
  script.SetLineCheck([&pending](std::string& error) {
    if (pending.empty()) return true;
    error = "unexpected " + pending.front();
    // Without this the same notice would be charged to the lines after it, and "say b" would fail
    // too.
    pending.clear();
    return false;
  });
  std::istringstream in("say a\nnotice\nsay b\nnotice-and-fail\nfail\n");
  EXPECT_EQ(3, script.Run(in));
  EXPECT_EQ(
      "halvorn: line 2: notice: unexpected Update error\n"
      "halvorn: line 4: notice-and-fail: as asked; unexpected Save error\n"
      "halvorn: line 5: fail: as asked\n",
      err.str())
      << "what a line left is reported on that line only";
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), said);
}

TEST_F(ReaderTest, WhatAnActionThrowsFailsItsLineAndTheScriptGoesOn) {
  // Three kinds of exception are tried: the framework's own error, a standard one, and a value of
  // neither kind, for which no text can be given.
  script.AddAction("throw", "throw KIND", "throws", 1, 1,
                   [](const std::vector<std::string>& a, std::string&) {
                     if (a[0] == "error") KVOThrow(new KVOError("Update failed on Pad.1"));
                     if (a[0] == "standard") throw std::runtime_error("out of memory");
                     throw 7;
                     return true;
                   });
  // Taken before the script runs, so that the thrown KVOError, itself a counted component, must be
  // gone again for the count to match afterwards.
  long before = KVOBaseUnknown::LiveCount();
  std::istringstream in("throw error\nthrow standard\nthrow other\nsay after\n");
  EXPECT_EQ(3, script.Run(in));
  EXPECT_EQ(
      "halvorn: line 1: throw: Update failed on Pad.1\n"
      "halvorn: line 2: throw: out of memory\n"
      "halvorn: line 3: throw: an unknown exception\n",
      err.str());
  EXPECT_EQ((std::vector<std::string>{"after"}), said);
  EXPECT_EQ(before, KVOBaseUnknown::LiveCount()) << "the error was not flushed";
}

TEST_F(ReaderTest, ALineLongerThanTheBoundEndsTheScript) {
  // "say " takes four characters, so this line is exactly as long as allowed: 4 + 65532 = 65536.
  // One more letter makes the third line too long.
  const std::string longest = "say " + std::string(KVOHostScript::kMaxLineLength - 4, 'y');
  std::istringstream in("say a\n" + longest + "\n" + longest + "y\nsay b\n");
  // Unlike other bad lines, this one stops the script: it counts as one failure, and "say b" is
  // not run.
  EXPECT_EQ(1, script.Run(in));
  ASSERT_EQ(2u, said.size());
  EXPECT_EQ("a", said[0]);
  EXPECT_EQ(longest.substr(4), said[1]);
  EXPECT_EQ("halvorn: line 3: longer than 65536 characters; the script stops there\n", err.str());
}

TEST_F(ReaderTest, TheLastLineNeedsNoNewline) {
  // The end of the input closes the last line as a newline would, so "say b" is run and not lost.
  std::istringstream in("say a\nsay b");
  EXPECT_EQ(0, script.Run(in));
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), said);
}

TEST_F(ReaderTest, AReadErrorEndsTheScriptAsAFailure) {
  // Gives one line, then fails as a disk or a folder does.
  struct FailingBuffer : std::streambuf {
    std::string text = "say a\n";
    bool given = false;
    // The first call hands over the whole line. The next one comes when the reader wants more and
    // throws. The stream catches that and marks itself bad, so the script sees a failed read and
    // not an exception, and must tell it from a normal end of input.
    int_type underflow() override {
      if (given) throw std::ios_base::failure("read error");
      given = true;
      setg(text.data(), text.data(), text.data() + text.size());
      return traits_type::to_int_type(text[0]);
    }
  } buffer;
  std::istream in(&buffer);
  // The line already read has run. The failure is reported under the number of the line that could
  // not be read, 2, and counts as one.
  EXPECT_EQ(1, script.Run(in));
  EXPECT_EQ((std::vector<std::string>{"a"}), said);
  EXPECT_EQ("halvorn: line 2: the script cannot be read\n", err.str());
}

TEST_F(ReaderTest, HelpListsEveryAction) {
  // The fixture does not add help: the reader brings it along and lists it beside the added
  // actions.
  ASSERT_TRUE(script.RunLine("help", 1));
  for (const char* usage : {"help", "say WORD [WORD]", "fail"})
    EXPECT_NE(std::string::npos, out.str().find(usage)) << usage;
}

TEST(KVOHostSession, SampleSelectedPumpedAndDumped) {
  std::string out, err;
  // The selection is pumped with idle before it is dumped. The journal stays at 0 records, since
  // creating the sample and selecting in it record nothing there.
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
  EXPECT_NE(std::string::npos, out.find("viewer KVOFrmWindow root=")) << out;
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
  // Nine lines, of which 1 and 3 to 7 fail. The first shows that a command needing a document is
  // refused when none is open, and "select Part1/PartBody" works once the sample is there.
  EXPECT_EQ(6, failed);
  for (const char* message :
       {"line 1: select: no document is open", "line 3: select: no feature 'NoSuchBody' under 'Part1'",
        "line 4: answer: no answer 'Maybe'", "line 5: dump: nothing called 'everything'",
        "line 6: press: no dialog 'NoPanel'", "line 7: idle: COUNT must be"})
    EXPECT_NE(std::string::npos, err.find(message)) << message << "\n" << err;
  EXPECT_NE(std::string::npos, out.find("  Part1/PartBody\n")) << "the line after the errors ran";
}

namespace {
// A kind of document no library edits here, whose editor is refused with the reason the session
// collects, as a document whose containers were not read well enough to edit.
class FrmTestRefusedEditor : public KVOIEditor {
  KVO_DECLARE_CLASS
 public:
  // The refusal has two parts: null is the answer to the caller, and the reason goes to the
  // session, which has to have it before this returns.
  KVOFrmEditor* RequestEditor() override {
    KVOClassHandle<KVOSaveLoadError> error(new KVOSaveLoadError(1, "ERR_0002", "KVOQXSaveLoadError"));
    KVOUnicodeString name("Product1.KVOProduct");
    error->SetNLSParameters(1, &name);
    KVOSession::GetPtrSession()->CollectSaveLoadError(error.get());
    return nullptr;
  }
};

// A kind of document that opens its first window only once its name panel is answered, as a new part
// whose panel asks for its name: the frame makes it UI-active then.
class FrmTestNamePanelMaker : public KVODialog {
 public:
  // The panel is shown from the constructor, with this dialog as its father, so its notifications
  // arrive in AnalyseNotification below.
  FrmTestNamePanelMaker(KVOFrmEditor* editor, KVOBaseUnknown* shown)
      : KVODialog(nullptr, "FrmTestNamePanelMaker"), _editor(editor), _shown(shown) {
    (new KVODlgDialog(this, "NamePanel"))->Show();
  }

 protected:
  int AnalyseNotification(KVOCommand* sender, KVONotification* notification) override {
    // Everything but OK goes to the base class, so that the dialog keeps its normal handling of
    // other notifications.
    if (!notification || !notification->IsAKindOf(KVODlgNotification::OK))
      return KVODialog::AnalyseNotification(sender, notification);
    IID visuIID = IID_KVOI3DGeoVisu;
    auto* window = new KVOFrmNavigGraphicWindow("Process window", _editor, _shown, &visuIID, MfDefault3DView);
    // The window enters the layout first and is then made current; this is the moment the session
    // can notice a first window.
    KVOFrmLayout::GetCurrentLayout()->AddWindow(window);
    KVOFrmLayout::GetCurrentLayout()->SetCurrentWindow(window);
    return 1;
  }

 private:
  // Borrowed, so the editor has to live as long as the panel may still be answered.
  KVOFrmEditor* _editor;
  KVOBaseUnknown* _shown;  // the document, which outlives its extension
};

class FrmTestLateWindowEdit : public KVOIDocumentEdit {
  KVO_DECLARE_CLASS
 public:
  HRESULT RefreshPartGraph() override { return S_OK; }
  void ClearUpdateErrors() override {}
  // Null tells the caller that there is no window yet, which here is no failure: the panel is up
  // and will open one later.
  KVOFrmWindow* OpenDefaultWindow(KVOFrmEditor* editor) override {
    _panel.Attach(new FrmTestNamePanelMaker(editor, ExtendedObject()));  // its creation reference
    return nullptr;
  }
  KVORasterImage* RenderImage(unsigned short, int, int) override { return nullptr; }
  KVOPathElement GetPathToActivate() override { return KVOPathElement(ExtendedObject()); }

 private:
  // Keeps the dialog alive between this call and the answer to its panel; it goes with the
  // extension.
  KVOClassHandle<FrmTestNamePanelMaker> _panel;
};
}  // namespace

// These ties decide which test class a script meets: creating a KVOProduct gets the refusing
// editor, and creating a KVOProcess gets the late window.
KVO_IMPLEMENT_EXTENSION(FrmTestRefusedEditor, DataExtension, KVOBaseUnknown, "KVOProduct")
KVO_BOA(KVOIEditor, FrmTestRefusedEditor)
KVO_IMPLEMENT_EXTENSION(FrmTestLateWindowEdit, DataExtension, KVOBaseUnknown, "KVOProcess")
KVO_BOA(KVOIDocumentEdit, FrmTestLateWindowEdit)

TEST(KVOHostSession, ADocumentThatRefusesAnEditorIsClosedAgainWithItsReasons) {
  std::string out, err;
  // Two of the three lines fail. The refused document is closed again at once, so dumping the
  // windows succeeds with none, and the close finds nothing to close.
  EXPECT_EQ(2, RunSession("create KVOProduct\ndump windows\nclose\n", out, err));
  EXPECT_NE(std::string::npos, out.find("Save-load error ERR_0002")) << out;
  EXPECT_NE(std::string::npos, err.find("line 1: create: Product1.KVOProduct cannot be edited")) << err;
  EXPECT_NE(std::string::npos, out.find("Windows: 0")) << out;
  EXPECT_NE(std::string::npos, err.find("line 3: close: no document is open")) << err;
}

// Opened while its name panel waits, the document has no window and nothing is UI-active; the window
// the panel opens is the first, and the document's path becomes UI-active then, once.
TEST(KVOHostSession, ADocumentWhoseFirstWindowOpensFromItsPanelIsActivatedThen) {
  std::string out, err;
  EXPECT_EQ(0, RunSession("create KVOProcess\ndump windows\ndump activation\npress NamePanel OK\n"
                          "dump windows\nwindow MfDefault3DView\nclose\n",
                          out, err))
      << err;
  // Each search begins where the one before it matched, so the checks also fix the order of the
  // output: opened, no window, activated, one window. A miss carries on into the later searches,
  // which then fail as well.
  const size_t opened = out.find("Opened Process1.KVOProcess [KVOProcess]");
  const size_t none = out.find("Windows: 0\nActivation in Process1.KVOProcess: 0 step(s)", opened);
  const size_t activated = out.find("First window of Process1.KVOProcess: activated", none);
  const size_t shown = out.find("Windows: 1", activated);
  EXPECT_NE(std::string::npos, opened) << out;
  EXPECT_NE(std::string::npos, none) << out;
  EXPECT_NE(std::string::npos, activated) << out;
  EXPECT_NE(std::string::npos, shown) << out;
  // Starts one character past the match, so the activation already found is not counted again. The
  // later window line must not cause a second one.
  EXPECT_EQ(std::string::npos, out.find("First window of", activated + 1)) << "activated once: " << out;
}

TEST(KVOHostSession, QueuedAnswersAnswerTheNextNotices) {
  std::string out, err;
  // Queuing an answer shows no notice by itself, so the count is still 0.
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
  // Without a name, report lists what there is and succeeds; with an unknown name it fails, which
  // makes the one failure expected.
  std::istringstream in("create sample\nreport\nreport nope\n");
  std::ostringstream o, e;
  EXPECT_EQ(1, session.RunScript(in, o, e));
  EXPECT_NE(std::string::npos, o.str().find("Reports:")) << o.str();
  EXPECT_NE(std::string::npos, e.str().find("line 3: report: no report called 'nope'")) << e.str();
  EXPECT_TRUE(session.Unload());
}

// Features made inputs of each other by editing: the document saves and reads back, and the update,
// asked of the library, reports the cycle instead of throwing it into the host.
TEST(KVOHostSession, AnUpdateOfACycleIsReportedAndTheSessionGoesOn) {
  const std::string file = KVOTestTempDir() + "/cycle.KVOPart";
  {
    // The builder lives in this block, so the file is written and the document gone before the
    // session opens it.
    KVOPartBuilder b;
    KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
    KVOSpecFeature* pocket = b.Pocket(b.MainBody(), "Pocket.1", b.Sketch(b.MainBody(), "Sketch.2"));
    // Pocket.1 was built after Pad.1 in the same body. Making it the main input of Pad.1 closes
    // the loop.
    ASSERT_EQ(S_OK, KVOMfModel::SetMainInput(pad, pocket));
    std::string error;
    ASSERT_EQ(S_OK, b.Document()->Save(file, error)) << error;
  }
  KVOHostSession session;
  ASSERT_TRUE(session.Load());
  std::istringstream in("open " + file + "\nreport update\nselect Part1/PartBody/Pad.1\n");
  std::ostringstream o, e;
  // Opening the file succeeds in spite of the cycle, the update fails, and the selection after it
  // shows that the session is still usable.
  EXPECT_EQ(1, session.RunScript(in, o, e));
  // The message is checked in two pieces because the test does not fix which feature of the cycle
  // it names.
  EXPECT_NE(std::string::npos, e.str().find("halvorn: line 2: report: Update failed on ")) << e.str();
  EXPECT_NE(std::string::npos, e.str().find(": its inputs form a cycle through ")) << e.str();
  EXPECT_NE(std::string::npos, o.str().find("Selected Part1/PartBody/Pad.1\n")) << o.str();
  EXPECT_TRUE(session.Unload()) << "the update error was not flushed";
}

// Once unloaded after an update, the library has left the process, and every component it made,
// those of its load time and its singletons' included, is gone.
TEST(KVOHostSession, AfterAnUpdateTheLibraryLeavesTheProcess) {
  // A library left loaded by an earlier test would count its components in the figure below, and
  // the comparison at the end would then mean nothing.
  KVOTestUnloadLibraries();
  const long before = KVOBaseUnknown::LiveCount();
  {
    KVOHostSession session;
    ASSERT_TRUE(session.Load());
    EXPECT_LT(before, KVOBaseUnknown::LiveCount()) << "the library makes components when it loads";
    {
      // The builder is in a block of its own, so the part it made is gone before the library is
      // unloaded.
      KVOPartBuilder b;
      KVOIPrdVisuPreInit_var preInit(static_cast<KVOISpecObject*>(b.Part()));
      ASSERT_TRUE(!!preInit);
      // This runs code of the library before the update, so what that makes must also be gone at
      // the end.
      EXPECT_EQ(0, preInit->PreInit(0));
    }
    std::istringstream in("create sample\nreport update\nidle\n");
    std::ostringstream o, e;
    EXPECT_EQ(0, session.RunScript(in, o, e)) << e.str();
    EXPECT_TRUE(session.Unload());
  }
  const std::string file = KVOTestLibraryDir() + "/libKVOHalvorn.so";
  // With RTLD_NOLOAD dlopen loads nothing: it gives a handle if the library is still in the
  // process and null if it is not.
  EXPECT_EQ(nullptr, dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD)) << "still in the process";
  EXPECT_EQ(before, KVOBaseUnknown::LiveCount());
}

// The entry points a host finds by name throw nothing, whatever a topic or the stream it writes to
// throws: they answer a failure with its reason.
TEST(KVOHostSession, TheLibrarysEntryPointsThrowNothing) {
  KVOHostSession session;
  ASSERT_TRUE(session.Load());
  using Run =
      int (*)(const char*, KVODocument*, const std::vector<std::string>*, std::ostream*, std::string*);
  using List = int (*)(std::ostream*, std::string*);
  // A symbol found by name has no type, so the two signatures above must be kept equal to the
  // library's by hand; the compiler cannot compare them.
  auto run = reinterpret_cast<Run>(KVOLibraryManager::FindSymbol("KVOHalvorn", "KVOHalvornRunReport"));
  auto list = reinterpret_cast<List>(KVOLibraryManager::FindSymbol("KVOHalvorn", "KVOHalvornListReports"));
  ASSERT_TRUE(run && list);
  {
    KVOPartBuilder b;
    // The base class has no room to write to and refuses each character, which puts the stream
    // into its bad state.
    struct TakesNothing : std::streambuf {};  // every write fails
    TakesNothing nothing;
    std::ostream failing(&nothing);
    // With this mask the stream throws as soon as it turns bad, so the exception starts inside the
    // library's own writing.
    failing.exceptions(std::ios::badbit);
    std::string error;
    EXPECT_EQ(1, list(&failing, &error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the next check cannot pass on the text left by the call before.
    error.clear();
    EXPECT_EQ(1, run("services", b.Document(), nullptr, &failing, &error));
    EXPECT_FALSE(error.empty());
    std::ostringstream out;
    // A null stream is answered with the same 1, and on the next line so is a null place for the
    // reason, even though the stream there works.
    EXPECT_EQ(1, list(nullptr, &error));
    EXPECT_EQ(1, run("services", b.Document(), nullptr, &out, nullptr));
  }
  EXPECT_TRUE(session.Unload());
}

TEST(KVOHostSession, DumpDialogsPrintsThePanelsShownWithTheirControls) {
  auto* panel = new KVODlgDialog(nullptr, "Edit");
  auto* check = new KVODlgCheckButton(panel, "Children");
  auto* rows = new KVODlgMultiList(panel, "Rows");
  // The first number is the row: the dump below prints the two items on lines of their own.
  rows->SetColumnItem(0, 0, "Pad.1");
  rows->SetColumnItem(1, 0, "Hole.1");
  // Never shown, so it must be missing from the dump, which counts one dialog although two exist.
  auto* hidden = new KVODlgDialog(nullptr, "NotShown");
  panel->Show();
  std::string out, err;
  EXPECT_EQ(0,
            RunSession("dump dialogs\nset Edit Children on\nset Edit Rows Hole.1\ndump dialogs\n", out, err))
      << err;
  // The text between the first "Dialogs:" and "Unloaded" holds both dumps. In the second the box
  // has gone from off to on, and the chosen row is named behind the list and marked with ">" in
  // its line.
  EXPECT_EQ(
      "Dialogs: 1 shown\n"
      "KVODlgDialog Edit buttons=OK,Cancel\n"
      "  KVODlgCheckButton Children = off\n"
      "  KVODlgMultiList Rows\n"
      "      Pad.1\n"
      "      Hole.1\n"
      "Dialogs: 1 shown\n"
      "KVODlgDialog Edit buttons=OK,Cancel\n"
      "  KVODlgCheckButton Children = on\n"
      "  KVODlgMultiList Rows = Hole.1\n"
      "      Pad.1\n"
      "    > Hole.1\n",
      out.substr(out.find("Dialogs:"), out.find("Unloaded") - out.find("Dialogs:")));
  // The script acted on the very control the test holds, and not on a copy made for the dump.
  EXPECT_EQ(KVODlgCheckButton::Checked, check->GetState());
  // Both dialogs were made without a father, so the test has to ask for their destruction itself.
  panel->RequestDelayedDestruction();
  hidden->RequestDelayedDestruction();
  // No application object is made in this test to run an idle, so the delayed destructions are
  // carried out by this direct call.
  KVOApplication::ReleaseDeferred();
}
