#pragma once
// Tells the command that opened the reorder panel that the user chose another position.
#include "KVOInterface.h"
#include "KVONotification.h"

class KVO_EXPORT KVOZukReorderNotifPosition : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  KVOZukReorderNotifPosition() = default;
  ~KVOZukReorderNotifPosition() override = default;
};
