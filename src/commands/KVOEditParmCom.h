#pragma once
// Hands each selected path to the parameter editing of the object it ends at, and ends at once.
#include "KVOCommand.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOEditParmCom : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  KVOEditParmCom();
  ~KVOEditParmCom() override;
};

// Creation by name.
extern "C" KVO_EXPORT KVOCommand* fctCreateKVOEditParmCom(void* argument);
