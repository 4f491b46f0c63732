#pragma once
// Names the event that tells command headers that the availability of commands may have changed.
#include "KVOBaseUnknown.h"

class KVOWoxNotifier : public KVOBaseUnknown {
 public:
  KVOWoxNotifier() = default;
  KVOWoxNotifier(const KVOWoxNotifier& other) = default;
  KVOWoxNotifier& operator=(const KVOWoxNotifier&) = default;
  ~KVOWoxNotifier() override = default;

  // "KVOWoxNotifierCommandAvailabilityEvt": the class name of the event's meta-description.
  static const char* CommandAvailability();
};
