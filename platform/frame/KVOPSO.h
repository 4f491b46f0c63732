#pragma once
// The preselected set of an editor (what lies under the pointer).
#include "KVOSO.h"

class KVOPSO : public KVOSO {
  KVO_DECLARE_CLASS
 public:
  KVOPSO();
  ~KVOPSO() override;
};
