#pragma once
// The product workbench of the product-structure library, on late type "PRDWorkshop": the frame loads it
// when the user goes to the products. It brings no header; its menu bar has an empty Insert menu.
#include "KVOBaseUnknown.h"
#include "KVOIWorkshop.h"

class KVOPrdWorkshop : public KVOIWorkshop {
  KVO_DECLARE_CLASS
 public:
  KVOPrdWorkshop();
  ~KVOPrdWorkshop() override;

  void CreateCommands() override;
  KVOCmdWorkshop* CreateWorkshop() override;
  const char* GetConfigurationInterfaceName() override;
  const char* GetAddinInterfaceName() override;
};
