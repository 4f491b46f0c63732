/*
 * Gives the visualisation mode a reader and a non-static setter, starting from Normal.
 */
#pragma once
// The single instance behind KVOWoxVisuManage; it holds the mode.
#include "KVOWoxVisuManage.h"

class KVO_EXPORT KVOWoxVisuManageInternal : public KVOWoxVisuManage {
 public:
  static KVOWoxVisuManageInternal* GetIt() { return KVOWoxVisuManage::GetIt(); }
  void SetVisuMode(VisuMode mode) { _mode = mode; }
  VisuMode GetVisuMode() const { return _mode; }

 private:
  // Lets the base class create and delete the instance through the private constructor and
  // destructor.
  friend class KVOWoxVisuManage;
  KVOWoxVisuManageInternal() = default;
  ~KVOWoxVisuManageInternal() = default;

  VisuMode _mode = Normal;
};
