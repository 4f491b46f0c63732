#pragma once
// The update: a feature is computed after its inputs (its children, then the features its attributes
// refer to), each at most once. Up-to-date features are skipped. Each computed feature is reported to
// its notifier, then sends the update event and last the update-stamp event (KVOSpecNewEvents). What a
// feature's compute does is scripted on it (KVOSpecFeature::UpdateBehaviour). The first error ends the
// update: a failure (KVOMfErrUpdate, kept on the feature), a cycle of inputs (KVOSpecCycleError), an
// interruption or another error (KVOError), or an error thrown by a subscriber; the features computed
// before it stay up to date.
#include "KVOTypes.h"

class KVOError;
class KVOSpecFeature;

class KVOMfUpdateEngine {
 public:
  static void Update(KVOSpecFeature* feature);
  // Features computed by the last Update (or 0 when it threw before computing any).
  static int LastComputedCount();
  // Keeps error as the feature's last update error and tells its notifier the feature is in error; the
  // next successful compute clears both.
  static void KeepError(KVOSpecFeature* feature, KVOError* error);
  // Marks the up-to-date features under root that have no result (after a read) to have it restored
  // when first asked for, reporting nothing.
  static void RestoreResults(KVOSpecFeature* root);
  // Builds the result of a feature so marked, after those of its marked inputs.
  static void RestoreResult(KVOSpecFeature* feature);
};
