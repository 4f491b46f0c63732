#pragma once
// What makes a part container the UI-active object: the minimal part-container workbench, its default
// command and contextual menu; reached through a product, the part itself is activated instead.
#include "KVOExtIUIActivate.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOPrtContActivate : public KVOExtIUIActivate {
  KVO_DECLARE_CLASS
 public:
  KVOPrtContActivate();
  ~KVOPrtContActivate() override;

  // Extended once: later requests answer the same menu.
  KVOCmdContainer* GetContextualMenu() override;
  HRESULT UIActivate(KVOPathElement& path) override { return KVOExtIUIActivate::UIActivate(path); }
  HRESULT UIDeactivate() override { return KVOExtIUIActivate::UIDeactivate(); }
  // In a product, the path ends with the part in place of the container; a container without a part
  // leaves it as it is.
  HRESULT ChangePathToActivate(KVOPathElement* path) override;

 private:
  KVOCmdContainer* _menuExtended = nullptr;  // the base's menu once extended
};
