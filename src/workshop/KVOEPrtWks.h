#pragma once
// The part workshop, on late type "PrtWks": the command headers of the part's commands, and the
// toolbars and menus that offer them, built as the UI-level switches stand at each call.
#include "KVOIWorkshop.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOEPrtWks : public KVOIWorkshop {
  KVO_DECLARE_CLASS
 public:
  KVOEPrtWks();
  ~KVOEPrtWks() override;

  // Each run makes a fresh set of headers; their argument objects are shared by every run.
  void CreateCommands() override;
  KVOCmdWorkshop* CreateWorkshop() override;
  const char* GetConfigurationInterfaceName() override;
  const char* GetAddinInterfaceName() override;
};
