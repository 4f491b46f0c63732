// Progress tasks: run at once by the task controller with a progress dialog that records what the task
// reports and answers the interrupt query from the scripted rule.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOApplicationFrame.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOIProgressTask.h"
#include "KVOIProgressTaskUI.h"
#include "KVOObject.h"
#include "KVOProgressTaskUI.h"
#include "KVOTaskController.h"

namespace {
// Ten steps, asking after each whether to stop, as a long update does.
class TenSteps : public KVOObject, public KVOIProgressTask {
  KVO_OWN_INTERFACES(TenSteps, KVOObject, KVOIProgressTask)
 public:
  TenSteps() : KVOObject("FrmTestPlain") {}
  // Each step reports its value, is counted, and only then asks whether to stop. A step that is
  // interrupted is therefore counted: a stop at the third query leaves steps at 3.
  HRESULT PerformTask(KVOIProgressTaskUI* ui, void* data) override {
    seenData = data;
    // Has to be read from inside the task, because the dialog is hidden again by the time Schedule
    // returns.
    shownWhileRunning = KVOImplAs<KVOProgressTaskUI>(ui, 0)->GetVisibility();
    ui->SetRange(0, 10);
    ui->SetObject("Part1");
    for (int i = 1; i <= 10; ++i) {
      ui->SetValue(i);
      steps = i;
      // Thrown in the first step, after its value was reported and before any query, with the
      // dialog still on screen.
      if (fail) throw std::runtime_error("step failed");
      int flag = 0;
      // A query that fails stops the task just as a raised flag does.
      if (FAILED(ui->IsInterrupted(flag)) || flag) {
        ui->SetComment("interrupted");
        return E_FAIL;
      }
    }
    return S_OK;
  }
  HRESULT GetCatalogName(KVOString* name) override {
    if (!name) return E_FAIL;
    *name = "KVOPrtUpdatePanErr";
    return S_OK;
  }
  HRESULT GetIcon(KVOString* icon) override {
    if (!icon) return E_FAIL;
    *icon = "I_Update";
    return S_OK;
  }
  // Overwritten from 1 in each run, so one task object can serve several runs without a reset.
  int steps = 0;
  void* seenData = nullptr;
  int shownWhileRunning = 0;
  bool fail = false;
};

struct TaskTest : ::testing::Test {
  // The interrupt rule and the records are static and would carry over into the next test. The
  // idle run destroys dialogs still waiting to go while the application exists.
  ~TaskTest() override {
    KVOProgressTaskUI::SetInterruptRule({});
    KVOProgressTaskUI::ClearRecords();
    app.RunIdle();
  }
  KVOApplication app;
  KVOApplicationFrame frame;
  KVOClassHandle<TenSteps> task{new TenSteps};
  KVOTaskController controller;
};
}  // namespace

TEST_F(TaskTest, TheTaskHasRunWithItsDialogWhenScheduleReturns) {
  int data = 7;
  EXPECT_EQ(S_OK, controller.Schedule(task.get(), 1, &data, 0, 0, 0.0, 0));
  EXPECT_EQ(10, task->steps);
  EXPECT_EQ(&data, task->seenData);
  EXPECT_EQ(KVODialog::Shown, task->shownWhileRunning);
  KVODlgDialog* dialog = KVODlgDialog::FindPanel("KVOProgressTaskUI");
  ASSERT_NE(nullptr, dialog) << "asked for its destruction, it goes at the next idle moment";
  EXPECT_EQ(KVODialog::Hidden, dialog->GetVisibility());
  EXPECT_EQ(frame.GetMainWindow(), dialog->GetParent());
  EXPECT_EQ("I_Update", dialog->GetIconName().str());
  const std::vector<std::string>& records = KVOProgressTaskUI::GetRecords();
  // Catalog, range and object make three records, and each of the ten steps adds a value and a
  // query: 23 in all.
  ASSERT_EQ(2u + 1u + 2u * 10u, records.size());
  EXPECT_EQ((std::vector<std::string>{"catalog KVOPrtUpdatePanErr", "range 0 10", "object Part1", "value 1",
                                      "interrupt? 0"}),
            std::vector<std::string>(records.begin(), records.begin() + 5));
  app.RunIdle();
  EXPECT_EQ(nullptr, KVODlgDialog::FindPanel("KVOProgressTaskUI"));
}

TEST_F(TaskTest, TheScriptedRuleInterruptsTheTask) {
  struct Case {
    const char* name;
    KVOProgressTaskUI::InterruptRule rule;
    int stopFlag;
    int steps;  // done when the task ended
  };
  // The first number of a rule counts queries, the second is a bar value. With {0, 6} the value 6
  // is reported before the query of that step, so the task ends with 6 steps done. In the last
  // case the rule would stop at once, but a stop flag of 0 keeps it from doing so.
  const Case cases[] = {
      {"never", {}, 1, 10},
      {"at the third query", {3, -1}, 1, 3},
      {"once the bar reached 6", {0, 6}, 1, 6},
      {"at the first query", {1, -1}, 1, 1},
      {"not without the stop flag", {1, -1}, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOProgressTaskUI::SetInterruptRule(c.rule);
    HRESULT rc = controller.Schedule(task.get(), c.stopFlag, nullptr, 0, 0, 0.0, 0);
    EXPECT_EQ(c.steps, task->steps);
    // Schedule hands back the task's own result, so an interrupted run shows as E_FAIL.
    EXPECT_EQ(c.steps == 10 ? S_OK : E_FAIL, rc);
    if (c.steps < 10) {
      EXPECT_EQ("comment interrupted", KVOProgressTaskUI::GetRecords().back());
    }
    // Lets the dialog of this run go before the next case schedules another.
    app.RunIdle();
  }
}

TEST_F(TaskTest, ATaskThatThrowsStillLetsItsDialogGo) {
  task->fail = true;
  // The exception passes through Schedule to the caller, yet the dialog has been asked to go and
  // disappears at the idle run.
  EXPECT_THROW(controller.Schedule(task.get(), 1, nullptr, 0, 0, 0.0, 0), std::runtime_error);
  KVOBaseUnknown_WR dialog(KVODlgDialog::FindPanel("KVOProgressTaskUI"));
  app.RunIdle();
  EXPECT_TRUE(dialog.IsNull());
  // A missing task is answered with an error code and not with an exception.
  EXPECT_EQ(E_INVALIDARG, controller.Schedule(nullptr, 1, nullptr, 0, 0, 0.0, 0));
}
