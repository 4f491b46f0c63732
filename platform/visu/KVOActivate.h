#pragma once
// A click in a viewer; its data is the KVOViewerEvent of the click.
#include "KVOVueNotification.h"

class KVOActivate : public KVOVueNotification {
  KVO_DECLARE_CLASS
 public:
  KVOActivate() = default;
  ~KVOActivate() override = default;
};
