#pragma once
// Settings of the product structure that the display reads: whether an element outside the edited part
// is shown in low light. Off unless set.
class KVOPrdSettings {
 public:
  static bool LowLight() { return _lowLight; }
  static void SetLowLight(bool on) { _lowLight = on; }

 private:
  static inline bool _lowLight = false;
};
