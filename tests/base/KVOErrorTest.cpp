// Errors thrown as pointers: what the platform's try form catches, and that a flushed error is gone.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "KVOCheckAvailableMemory.h"
#include "KVOEnv.h"
#include "KVOError.h"
#include "KVOFatalError.h"
#include "KVOMfErrInternalError.h"
#include "KVOMfErrLowMemory.h"
#include "KVOMsgCatalog.h"
#include "KVOTestEnvironment.h"

namespace {
// Holds the line of the raise in RaiseInternal, so the test can compare it with what the error
// reports as its source line.
int g_raiseLine = 0;
void RaiseInternal() {
  // Names the line right below, so the raise must stay directly under this assignment. A line put
  // between the two makes the later check of GetSourceLine fail.
  g_raiseLine = __LINE__ + 1;
  KVO_RAISE_INTERNAL("Sketch has no profile");
}
}  // namespace

TEST(KVOError, CaughtAsErrorWithTextSourceAndClass) {
  // The count covers the whole process, so the test compares it with this starting value and not
  // with zero.
  long before = KVOBaseUnknown::LiveCount();
  bool caught = false;
  KVOTry {
    RaiseInternal();
  }
  KVOCatch(KVOError, err) {
    caught = true;
    EXPECT_EQ(KVOUnicodeString("Sketch has no profile"), err->GetMessageText());
    EXPECT_STREQ("KVOMfErrInternalError", err->IsA());
    EXPECT_TRUE(err->IsAKindOf("KVOInternalError"));
    EXPECT_TRUE(err->IsAKindOf(KVOError::MetaObject()));
    // The handler's static type is the base class, while source file and line are read through the
    // derived one. The cast also proves the real type of what was thrown.
    auto* internal = dynamic_cast<KVOMfErrInternalError*>(err);
    ASSERT_NE(nullptr, internal);
    // Only the file name is searched for, because the compiler may record the path in front of it
    // differently from build to build.
    EXPECT_NE(nullptr, std::strstr(internal->GetSourceFile(), "KVOErrorTest.cpp"));
    EXPECT_EQ(g_raiseLine, internal->GetSourceLine());
    // Alive until flushed: a forgotten flush shows as a leaked component.
    EXPECT_EQ(before + 1, KVOBaseUnknown::LiveCount());
    err->Flush();
  }
  KVOEndTry;
  // Without this flag the test would also pass when nothing was thrown at all.
  EXPECT_TRUE(caught);
  EXPECT_EQ(before, KVOBaseUnknown::LiveCount());
}

TEST(KVOError, OtherExceptionsPassThrough) {
  // A generic lambda, since each thrower below has a closure type of its own. If the handler did
  // take one of these exceptions, nothing would leave tryIt and EXPECT_THROW would fail as well.
  auto tryIt = [](auto thrower) {
    KVOTry {
      thrower();
    }
    KVOCatch(KVOError, err) {
      KVOFlushError(err);
      ADD_FAILURE() << "caught as an error";
    }
    KVOEndTry;
  };
  EXPECT_THROW(tryIt([] { throw std::runtime_error("not ours"); }), std::runtime_error);
  EXPECT_THROW(tryIt([] { throw 7; }), int);
  // The literal is thrown as a const char*, so this case shows that being a pointer is not enough
  // to be caught: its type must match.
  EXPECT_THROW(tryIt([] { throw "text"; }), const char*);
}

TEST(KVOError, CatchMatchesTheErrorClassAndItsSubclassesOnly) {
  // Each handler that runs adds its mark, so the final text shows which handlers ran, in what
  // order, and that only one ran for each throw.
  std::string route;
  // A plain error skips a handler for internal errors and reaches the next one.
  KVOTry {
    KVOThrow(new KVOError("user mistake"));
  }
  KVOCatch(KVOInternalError, err) {
    route += "internal;";
    err->Flush();
  }
  KVOCatch(KVOError, err) {
    route += "error:" + err->GetMessageText().ConvertToChar() + ";";
    err->Flush();
  }
  KVOEndTry;
  // An internal error raised at a place of the source is an internal error.
  KVOTry {
    RaiseInternal();
  }
  // The raised error fits both handlers and the first one that fits takes it. With KVOError listed
  // first, the handler for internal errors would never be reached.
  KVOCatch(KVOInternalError, err) {
    route += "internal;";
    err->Flush();
  }
  KVOCatch(KVOError, err) {
    route += "error;";
    err->Flush();
  }
  KVOEndTry;
  EXPECT_EQ("error:user mistake;internal;", route);
}

TEST(KVOError, FlushLeavesAnErrorSomeoneKeptAlive) {
  long before = KVOBaseUnknown::LiveCount();
  KVOError* err = new KVOInternalError("kept");
  err->AddRef();  // a notification still holds it
  // The new error has one reference and AddRef makes it two. Flush gives back one, so the object
  // stays readable until the Release below takes the last.
  err->Flush();
  EXPECT_EQ(before + 1, KVOBaseUnknown::LiveCount());
  EXPECT_EQ(KVOUnicodeString("kept"), err->GetMessageText());
  err->SetMessageText("changed");
  EXPECT_EQ(KVOUnicodeString("changed"), err->GetMessageText());
  err->Release();
  EXPECT_EQ(before, KVOBaseUnknown::LiveCount());
  // A null error is accepted; there is nothing to compare, the call only has to return.
  KVOFlushError(nullptr);
}

// What an entry point that nothing may leave makes of whatever it caught.
TEST(KVOError, TheCurrentExceptionIsDescribedAndAnErrorFlushed) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; one
    // with a capture would not convert.
    void (*thrower)();
    const char* text;
  };
  // The expected texts show the order of choice: an error's own message, its class name when it
  // has none, what() for a standard exception, and a fixed phrase for the rest, such as the int 7.
  const Case cases[] = {
      {"platform error", [] { KVOThrow(new KVOError("Update failed on Pad.1")); }, "Update failed on Pad.1"},
      {"error without text", [] { KVOThrow(new KVOError()); }, "KVOError"},
      {"internal error", [] { RaiseInternal(); }, "Sketch has no profile"},
      {"standard exception", [] { throw std::runtime_error("no memory left"); }, "no memory left"},
      {"anything else", [] { throw 7; }, "an unknown exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    long before = KVOBaseUnknown::LiveCount();
    // Starts filled so that a description appended to the old text, or not written at all, fails
    // the comparison.
    std::string text = "left from before";
    try {
      c.thrower();
    } catch (...) {
      // The function is given no exception, so it must be called while the handler is still
      // active; outside it there is no current exception to describe.
      KVODescribeCurrentException(text);
    }
    EXPECT_EQ(c.text, text);
    EXPECT_EQ(before, KVOBaseUnknown::LiveCount()) << "the error was not flushed";
  }
}

TEST(KVOErrorMessage, AnErrorOfACatalogKeyGivesTheKeysMessageWithItsParameters) {
  KVOMfErrLowMemory* error = new KVOMfErrLowMemory("MfErrLowMemory", "KVOMfErrLowMemory");
  // Order matters: the first value fills the place of the memory in use, the second that of the
  // limit.
  const KVOUnicodeString parameters[] = {KVOUnicodeString("812.5"), KVOUnicodeString("800")};
  error->SetNLSParameters(2, parameters);
  try {
    throw error;
  } catch (KVOError* caught) {
    EXPECT_EQ("MfErrLowMemory", caught->GetMessageKey());
    EXPECT_EQ("KVOMfErrLowMemory", caught->GetMessageCatalog());
    EXPECT_EQ(KVOUnicodeString("Memory in use is 812.5, above the limit of 800: the operation was not run."),
              caught->GetMessageText());
    EXPECT_TRUE(caught->IsAKindOf("KVOError"));
    caught->Flush();
  }
  // Set before the message is asked for, so that KVOTestCatalog is found in the tests' own
  // resource folder.
  KVOSetEnvOverride("KVO_RESOURCE_DIR", KVOTestResourceDir().c_str());
  KVOError* keyed = new KVOError("Params", "KVOTestCatalog");
  const KVOUnicodeString pad[] = {KVOUnicodeString("Pad.1"), KVOUnicodeString("12")};
  keyed->SetNLSParameters(2, pad);
  EXPECT_EQ(KVOUnicodeString("Pad Pad.1 is 12 mm deep"), keyed->GetMessageText());
  keyed->Flush();
  KVORemoveEnvOverride("KVO_RESOURCE_DIR");
  // Done after the override is gone, so that no catalog read from the test folder answers for
  // later tests.
  KVOMsgCatalog::ClearCache();
}

// googletest runs suites whose name ends in DeathTest before the others. The statement runs in a
// child process and its error output is matched against a regular expression, hence the escaped
// parentheses.
TEST(KVOFatalErrorDeathTest, AFatalErrorWritesItsTextAndPlaceAndEndsTheProcess) {
  EXPECT_DEATH(KVOFatalError("AssertionFailed:_Implementation", "SpecCmd.m/src/KVOFeatureAgent", 12),
               "FatalError: AssertionFailed:_Implementation \\(SpecCmd.m/src/KVOFeatureAgent:12\\)");
}

TEST(KVOCheckAvailableMemory, TheProcessFiguresAnswerUnlessFiguresAreScripted) {
  int free = -1;
  // Negative starting values cannot be mistaken for real figures, so the checks below show that
  // the call wrote its outputs.
  float used = -1.f, reserved = -1.f;
  ASSERT_EQ(S_OK, KVOCheckAvailableMemory(3, free, used, reserved, 0));
  EXPECT_GT(used, 0.f);
  EXPECT_GE(reserved, used);
  KVOScriptAvailableMemory(100, 812.5f, 900.f);
  ASSERT_EQ(S_OK, KVOCheckAvailableMemory(3, free, used, reserved, 0));
  EXPECT_EQ(100, free);
  // Comparing floats exactly is fine here: 812.5 has an exact binary form and is passed through
  // without arithmetic.
  EXPECT_EQ(812.5f, used);
  // Scripted figures stay in force until cleared and would otherwise answer in later tests too.
  KVOClearScriptedMemory();
  // The scripted call left 100 here, so the value is reset before checking that the refused call
  // does not write it.
  free = -1;
  EXPECT_EQ(E_INVALIDARG, KVOCheckAvailableMemory(2, free, used, reserved, 0));
  EXPECT_EQ(-1, free) << "a refused check leaves the outputs";
}
