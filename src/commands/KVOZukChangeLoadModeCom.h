#pragma once
// Switches the document of an object (the part container) to the edit load mode, so that a part read in
// a lighter mode becomes editable. Made on the object, it runs at its first activation and ends itself
// then, whether it switched (0) or found no document with a load mode (1).
#include "KVOInterface.h"
#include "KVOStateCommand.h"

class KVO_EXPORT KVOZukChangeLoadModeCom : public KVOStateCommand {
  KVO_DECLARE_CLASS
 public:
  explicit KVOZukChangeLoadModeCom(KVOBaseUnknown* object);
  ~KVOZukChangeLoadModeCom() override;

  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;

 private:
  KVOBaseUnknown_var _object;
};

// Creation by name.
extern "C" KVO_EXPORT KVOCommand* fctCreateKVOZukChangeLoadModeCom(KVOBaseUnknown* object);
