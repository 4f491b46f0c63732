#pragma once
// The workshop of the part container, on late type "KVOPartWks": no header and no toolbar of its own,
// only the frame's five menus, which other libraries fill through its configuration and add-in
// interfaces.
#include "KVOBaseUnknown.h"
#include "KVOInterface.h"

class KVOCmdWorkshop;

class KVO_EXPORT KVOEKVOPartWks : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOEKVOPartWks();
  ~KVOEKVOPartWks() override;

  // Makes no header; the first call in the process only makes the shared "NULL" argument text.
  void CreateCommands();
  KVOCmdWorkshop* CreateWorkshop();
  const char* GetConfigurationInterfaceName();
  const char* GetAddinInterfaceName();
};
