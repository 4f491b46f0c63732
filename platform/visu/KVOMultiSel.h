#pragma once
// A selection of several elements at once in a viewer (a rectangle); its data is the KVOMultiSelEvent.
#include "KVOVueNotification.h"

class KVOMultiSel : public KVOVueNotification {
  KVO_DECLARE_CLASS
 public:
  KVOMultiSel() = default;
  ~KVOMultiSel() override = default;
};
