#pragma once
// A container that also carries a menu bar, shown after its toolbars.
#include "KVOCmdContainer.h"

class KVOCmdWorkbench : public KVOCmdContainer {
  KVO_DECLARE_CLASS
 public:
  KVOCmdWorkbench(const KVOString& name, int persistence);
  ~KVOCmdWorkbench() override;

  // Released with the workbench; a former menu bar is released now.
  void SetMenu(KVOCmdContainer* menuBar);
  KVOCmdContainer* GetMenu() const { return _menu; }

 protected:
  void DumpBelow(std::ostream& out, int depth) const override;
  const char* Kind() const override { return "workbench"; }

 private:
  KVOCmdContainer* _menu = nullptr;
};
