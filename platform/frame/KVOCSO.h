#pragma once
// The current selection set of an editor.
#include "KVOSO.h"

class KVOCSO : public KVOSO {
  KVO_DECLARE_CLASS
 public:
  KVOCSO();
  ~KVOCSO() override;
};
