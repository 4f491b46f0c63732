#pragma once
// The root of a workshop's access tree: its toolbars are its children, its menu bar is the
// workbench's.
#include "KVOCmdWorkbench.h"

class KVOCmdWorkshop : public KVOCmdWorkbench {
  KVO_DECLARE_CLASS
 public:
  KVOCmdWorkshop(const KVOString& name, int persistence);
  ~KVOCmdWorkshop() override;

 protected:
  const char* Kind() const override { return "workshop"; }
};
