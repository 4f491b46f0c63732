/*
 * Runs a task synchronously behind a progress dialog set up from the task's own names, and answers
 * what the task answered.
 */
#include "KVOTaskController.h"

#include "KVOCallOnExit.h"
#include "KVOHandle.h"
#include "KVOIProgressTask.h"
#include "KVOProgressTaskUI.h"

KVOTaskController::KVOTaskController() = default;
KVOTaskController::~KVOTaskController() = default;

HRESULT KVOTaskController::Schedule(KVOIProgressTask* task, int stopFlag, void* userData, int, int, double,
                                    int) {
  if (!task) return E_INVALIDARG;
  KVOString catalog, icon;
  task->GetCatalogName(&catalog);
  task->GetIcon(&icon);
  // Only a stop flag of exactly 1 lets the user interrupt.
  auto* ui = new KVOProgressTaskUI(stopFlag == 1, catalog);
  // Declared before close and so destroyed after it: the handle still exists when close hides the
  // dialog.
  KVOClassHandle<KVOProgressTaskUI> keep(ui);
  ui->SetIconName(icon.str());
  ui->Show();
  // Whatever the task throws, its dialog goes.
  KVOCallOnExit close([ui] {
    ui->Hide();
    ui->RequestDelayedDestruction();
  });
  return task->PerformTask(ui, userData);
}
