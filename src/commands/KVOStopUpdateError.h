#pragma once
// Ends an update run at a stop point or on the user's request: thrown by the driver's follow-up from
// inside the feature modeler's update, caught by the driver. It names the feature at which the run
// stopped, which the driver then updates.
#include "KVOInterface.h"
#include "KVOInternalError.h"

class KVO_EXPORT KVOStopUpdateError : public KVOInternalError {
  KVO_DECLARE_CLASS
 public:
  // The feature is not held: it lives in its part for the whole run.
  explicit KVOStopUpdateError(KVOBaseUnknown* stopped) : _stopped(stopped) {}

  KVOBaseUnknown* GetStoppedFeature() const { return _stopped; }
  // A new stop error on the same feature.
  virtual KVOStopUpdateError* Copy() const { return new KVOStopUpdateError(_stopped); }

 protected:
  ~KVOStopUpdateError() override = default;

 private:
  KVOBaseUnknown* _stopped;
};
