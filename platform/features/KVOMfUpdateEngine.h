#pragma once
// The update: a feature is computed after its inputs (its children, then the features its attributes
// refer to), each at most once, the inputs in order. Up-to-date features are
// skipped; a deactivated feature passes its main input's result on. For each computed feature, the
// update-stamp event is sent before and the update event after (KVOSpecNewEvents), and the change is
// reported to its notifier. A failure, a cycle of inputs or an interruption throws a KVOMfErrUpdate
// that the caller flushes; the features computed before it stay up to date.
#include "KVOTypes.h"

class KVOSpecFeature;

class KVOMfUpdateEngine {
 public:
  using InterruptCheck = bool (*)(void* data);

  static void Update(KVOSpecFeature* feature);
  // Features computed by the last Update (or 0 when it threw before computing any).
  static int LastComputedCount();
  // Asked between features and while an interruptible feature is computed; true interrupts. Process-wide,
  // as the interruption of the modeler is.
  static void SetInterruptCheck(InterruptCheck check, void* data);
  // Builds the results of up-to-date features that have none (after a read), reporting nothing.
  static void RestoreResults(KVOSpecFeature* root);
};
