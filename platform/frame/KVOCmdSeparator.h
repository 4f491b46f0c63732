#pragma once
// A separator between the items of a toolbar or a menu.
#include "KVOCmdAccess.h"

class KVOCmdSeparator : public KVOCmdAccess {
  KVO_DECLARE_CLASS
 public:
  KVOCmdSeparator(const KVOString& name, int persistence);
  ~KVOCmdSeparator() override;

 protected:
  void DumpLine(std::ostream& out) const override;
};
