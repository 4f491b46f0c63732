// Undo transactions of the editor's engine: begin, commit, abort, undo and redo, with their events.
#include <gtest/gtest.h>

#include <stdexcept>

#include "KVODiaNoEngine.h"
#include "KVOFrameTestObjects.h"
#include "KVOUndoRecord.h"

namespace {
// Changes one value of a tiny model; undo and redo put it back.
class SetValue : public KVOUndoRecord {
 public:
  // Keeps the value found in the target before overwriting it, so records built one after another
  // chain: 0 to 1, then 1 to 2.
  SetValue(int& target, int value, KVODiaNoEngine* engine)
      : _target(target), _old(target), _new(value), _engine(engine) {
    _target = value;
  }
  HRESULT Undo() override {
    // Tries to log the record from inside its own undo and keeps the outcome, which
    // ReplayCannotLogAndReportsThatItRuns expects to be a refusal.
    loggedWhileReplaying = _engine->Log(this) == S_OK;
    // Read during the replay, since the engine is expected to answer 0 again once Undo has
    // returned.
    runningSeen = _engine->IsUndoRedoRunning();
    _target = _old;
    return S_OK;
  }
  HRESULT Redo() override {
    _target = _new;
    return S_OK;
  }
  bool loggedWhileReplaying = false;
  int runningSeen = 0;

 private:
  int& _target;
  int _old, _new;
  KVODiaNoEngine* _engine;
};

// A change whose undo fails by throwing.
class ThrowingUndo : public KVOUndoRecord {
 public:
  // Leaves by an exception instead of a failed HRESULT, so the engine has to restore its replay
  // state while the exception passes through.
  HRESULT Undo() override { throw std::runtime_error("undo failed"); }
  HRESULT Redo() override { return S_OK; }
};

struct UndoTest : ::testing::Test {
  void SetUp() override {
    // The members are built before SetUp runs, so the log holds nothing the engine may have sent
    // during its own construction.
    for (KVOCallbackEvent e :
         {KVODiaNoEngine::BeginTransactionEvent(), KVODiaNoEngine::CommitEvent(),
          KVODiaNoEngine::AbortEvent(), KVODiaNoEngine::BeginUndoEvent(), KVODiaNoEngine::EndUndoEvent(),
          KVODiaNoEngine::BeginRedoEvent(), KVODiaNoEngine::EndRedoEvent()})
      log->Listen(engine.get(), e);
  }
  // Changes the model inside the open transaction.
  void Change(int value) {
    // Building the record already changes the model; Log then hands it to the engine for later
    // replay.
    KVOClassHandle<SetValue> r(new SetValue(model, value, engine.get()));
    ASSERT_EQ(S_OK, engine->Log(r.get()));
  }
  // Declared before the engine, so it is destroyed after it, and records kept there never outlive
  // the int they refer to.
  int model = 0;
  KVOClassHandle<KVODiaNoEngine> engine{new KVODiaNoEngine};
  KVOClassHandle<FrmEventLog> log{new FrmEventLog};
};
}  // namespace

TEST_F(UndoTest, CommittedTransactionIsOneStepThatUndoesAndRedoes) {
  int t = engine->NewTransaction(0);
  EXPECT_EQ(1, engine->IsTransactionEmpty(t));
  Change(1);
  Change(2);
  EXPECT_EQ(0, engine->IsTransactionEmpty(t));
  EXPECT_EQ(S_OK, engine->CommitTransaction(t, t));
  EXPECT_EQ(1, engine->GetUndoCount());
  EXPECT_EQ(S_OK, engine->Undo());
  // Newest first matters: the second record puts back 1, then the first puts back 0. The other
  // order would end at 1.
  EXPECT_EQ(0, model) << "both changes undone, newest first";
  EXPECT_EQ(S_OK, engine->Redo());
  // The redo runs in logged order, 1 and then 2, so the model ends at 2.
  EXPECT_EQ(2, model);
  std::string n = std::to_string(t);
  // The commit leaves the transaction that was open before, and the undo finds nothing new to commit.
  EXPECT_EQ((std::vector<std::string>{"KVOUndoBeginTransaction:" + n, "KVOUndoCommitTransaction:" + n,
                                      "KVOUndoBeginUndo:" + n, "KVOUndoEndUndo:" + n, "KVOUndoBeginRedo:" + n,
                                      "KVOUndoEndRedo:" + n}),
            log->lines);
}

TEST_F(UndoTest, AbortUndoesAtOnceAndLeavesNoStep) {
  int t = engine->NewTransaction(0);
  Change(5);
  EXPECT_EQ(S_OK, engine->AbortTransaction(t));
  // The abort replays the record's Undo itself, taking 5 back to 0, with no commit in between.
  EXPECT_EQ(0, model);
  EXPECT_EQ(0, engine->GetUndoCount());
  EXPECT_EQ(E_FAIL, engine->AbortTransaction(t)) << "no longer open";
  EXPECT_EQ("KVOUndoAbortTransaction:" + std::to_string(t), log->lines.back());
}

TEST_F(UndoTest, EmptyCommitMakesNoStep) {
  int t = engine->NewTransaction(0);
  EXPECT_EQ(S_OK, engine->CommitTransaction(t, t));
  EXPECT_EQ(0, engine->GetUndoCount());
  // An empty commit succeeds and sends its event, but with 0 in place of the transaction's number,
  // as no step was made.
  EXPECT_EQ("KVOUndoCommitTransaction:0", log->lines.back());
  EXPECT_EQ(E_FAIL, engine->Undo());
}

TEST_F(UndoTest, RangeCommitMergesOpenTransactions) {
  int t1 = engine->NewTransaction(0);
  Change(1);
  int t2 = engine->NewTransaction(0);
  Change(2);
  EXPECT_EQ(t2, engine->GetCurrentTransaction());
  // The range includes both ends. Its two records become one step, so the single undo below takes
  // the model from 2 through 1 to 0.
  EXPECT_EQ(S_OK, engine->CommitTransaction(t1, t2));
  EXPECT_EQ(1, engine->GetUndoCount());
  EXPECT_LT(engine->GetCurrentTransaction(), t1) << "the one open before them is the current one again";
  engine->Undo();
  EXPECT_EQ(0, model);
}

TEST_F(UndoTest, ReplayCannotLogAndReportsThatItRuns) {
  int t = engine->NewTransaction(0);
  // The test keeps its own handle on the record to read, after the undo, what it noted while
  // replayed.
  KVOClassHandle<SetValue> r(new SetValue(model, 3, engine.get()));
  engine->Log(r.get());
  engine->CommitTransaction(t, t);
  engine->NewTransaction(0);  // left open, as commands do after their work
  engine->Undo();
  EXPECT_FALSE(r->loggedWhileReplaying);
  EXPECT_EQ(1, r->runningSeen);
  EXPECT_EQ(0, engine->IsUndoRedoRunning());
  EXPECT_NE(0, engine->NewTransaction(0)) << "transactions open again after the undo";
}

TEST_F(UndoTest, NewWorkForgetsWhatCouldBeRedone) {
  int t = engine->NewTransaction(0);
  Change(1);
  engine->CommitTransaction(t, t);
  engine->Undo();
  EXPECT_EQ(1, engine->GetRedoCount());
  t = engine->NewTransaction(0);
  // The undo brought the model back to 0, so this record goes from 0 to 4. The step that could set
  // 1 again must be gone, or a redo would overwrite the 4.
  Change(4);
  engine->CommitTransaction(t, t);
  EXPECT_EQ(0, engine->GetRedoCount());
  EXPECT_EQ(E_FAIL, engine->Redo());
  EXPECT_EQ(4, model);
}

TEST_F(UndoTest, ATransactionIsAlwaysOpenToLogInto) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*before)(KVODiaNoEngine&);
  };
  const Case cases[] = {
      {"new engine", [](KVODiaNoEngine&) {}},
      {"after committing every open one",
       [](KVODiaNoEngine& e) { e.CommitTransaction(1, e.GetCurrentTransaction()); }},
      {"after aborting the only open one",
       [](KVODiaNoEngine& e) { e.AbortTransaction(e.GetCurrentTransaction()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own engine, so what one case closes cannot affect the next.
    KVOClassHandle<KVODiaNoEngine> fresh(new KVODiaNoEngine);
    c.before(*fresh.get());
    ASSERT_NE(0, fresh->GetCurrentTransaction());
    int value = 0;
    KVOClassHandle<SetValue> r(new SetValue(value, 1, fresh.get()));
    EXPECT_EQ(S_OK, fresh->Log(r.get()));
    EXPECT_EQ(0, fresh->IsTransactionEmpty(fresh->GetCurrentTransaction()));
  }
  EXPECT_EQ(E_INVALIDARG, engine->Log(nullptr));
  // No transactions 7 to 9 were opened in the fixture's engine, so the range is refused.
  EXPECT_EQ(E_FAIL, engine->CommitTransaction(7, 9));
}

TEST_F(UndoTest, UndoCommitsTheOpenTransactionFirst) {
  engine->NewTransaction(0);
  Change(8);
  // Nothing was committed by the test, so without a commit made by Undo there would be no step and
  // the answer would be E_FAIL. With it, 8 goes back to 0.
  EXPECT_EQ(S_OK, engine->Undo());
  EXPECT_EQ(0, model);
}

TEST_F(UndoTest, ARecordThatThrowsWhileReplayedLeavesTheEngineLogging) {
  // Both rounds share the fixture's engine, so the second also starts from whatever state the
  // first failure left.
  for (bool abort : {true, false}) {
    SCOPED_TRACE(abort ? "abort" : "undo");
    int t = engine->NewTransaction(0);
    KVOClassHandle<ThrowingUndo> failing(new ThrowingUndo);
    ASSERT_EQ(S_OK, engine->Log(failing.get()));
    if (abort) {
      EXPECT_THROW(engine->AbortTransaction(t), std::runtime_error);
    } else {
      ASSERT_EQ(S_OK, engine->CommitTransaction(t, t));
      // The exception must reach the caller and not be turned into an HRESULT.
      EXPECT_THROW(engine->Undo(), std::runtime_error);
    }
    // A replay flag left set would make the engine refuse the record that is logged next.
    EXPECT_EQ(0, engine->IsUndoRedoRunning());
    // The next change is logged and undone as any other.
    int next = engine->NewTransaction(0);
    Change(5);
    ASSERT_EQ(S_OK, engine->CommitTransaction(next, next));
    EXPECT_EQ(S_OK, engine->Undo());
    // The model goes 0, 5, 0 in each round, so the later change is undone although a record before
    // it failed.
    EXPECT_EQ(0, model);
  }
}
