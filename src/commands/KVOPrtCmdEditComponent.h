#pragma once
// Starts the edition of one feature from the current UI-active object, as the edit-component menu asks
// for it, and then goes. The menu keeps no pointer to it, so it asks to be started as it is made.
#include "KVOCommand.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtCmdEditComponent : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  explicit KVOPrtCmdEditComponent(KVOISpecObject_var feature);
  ~KVOPrtCmdEditComponent() override;

  // Selects the feature on its path under the UI-active object and starts its edition there.
  KVOStatusChangeRC Activate(KVOCommand* from, KVONotification* notification) override;

  const KVOISpecObject_var& GetFeature() const { return _feature; }

 private:
  KVOISpecObject_var _feature;
};
