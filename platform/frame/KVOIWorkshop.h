#pragma once
// A workshop of the frame, asked of the late type it is named by: it makes its command headers (the
// frame takes them over), then the tree of its toolbars and menu bar, whose starters name those
// headers. The two names are the class names of the interfaces that configurations and add-ins of
// the workshop implement.
#include "KVOIID.h"
#include "KVOInterface.h"

class KVOCmdWorkshop;

#define KVOIWorkshop_METHODS(M)                           \
  M(void, CreateCommands, (), (), )                       \
  M(KVOCmdWorkshop*, CreateWorkshop, (), (), )            \
  M(const char*, GetConfigurationInterfaceName, (), (), ) \
  M(const char*, GetAddinInterfaceName, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWorkshop, KVOBaseUnknown)
