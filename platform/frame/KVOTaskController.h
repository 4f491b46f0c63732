#pragma once
// Runs a task with a progress dialog. Headless, Schedule runs it at once: it makes the dialog (a
// KVOProgressTaskUI with the task's catalog and icon), shows it, lets the task perform with it and the
// caller's data, then hides it and asks for its delayed destruction; the task has run when Schedule
// returns. The stop flag lets the user interrupt (the dialog then answers its interrupt rule); the
// further arguments (two flags, a delay and an interrupt mode) are kept for the frame.
#include "KVOTypes.h"

class KVOIProgressTask;

class KVOTaskController {
 public:
  KVOTaskController();
  ~KVOTaskController();
  KVOTaskController(const KVOTaskController&) = delete;
  KVOTaskController& operator=(const KVOTaskController&) = delete;

  // E_INVALIDARG for a null task; otherwise what the task's PerformTask answered.
  HRESULT Schedule(KVOIProgressTask* task, int stopFlag, void* userData, int flag1, int flag2, double delay,
                   int interruptMode);
};
