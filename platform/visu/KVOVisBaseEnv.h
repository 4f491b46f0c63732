#pragma once
// Switches of the visualisation base.
class KVOVisBaseEnv {
 public:
  static bool IsFastOpenGA();
  static void SetFastOpenGA(bool on);
};
