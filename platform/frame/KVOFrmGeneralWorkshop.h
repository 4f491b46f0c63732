#pragma once
// The frame's own workshop, on late type "KVOFrmGeneralWks": the editing and viewing commands every
// document has, in two toolbars and an Edit menu. "ReframeOnSelection" follows the selection.
#include "KVOBaseUnknown.h"
#include "KVOIWorkshop.h"

class KVOFrmGeneralWorkshop : public KVOIWorkshop {
  KVO_DECLARE_CLASS
 public:
  KVOFrmGeneralWorkshop();
  ~KVOFrmGeneralWorkshop() override;

  void CreateCommands() override;
  KVOCmdWorkshop* CreateWorkshop() override;
  const char* GetConfigurationInterfaceName() override;
  const char* GetAddinInterfaceName() override;
};
