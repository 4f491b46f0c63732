#pragma once
// What makes a part the UI-active object of its editor, and the flag that a drag started in the part is
// under way (set by the part editor's drag source until the drop or the cancel).
#include "KVOExtIUIActivate.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOMechPartActivate : public KVOExtIUIActivate {
  KVO_DECLARE_CLASS
 public:
  // Least form: carries only the drag flag; no workbench, default command, contextual menu or work of
  // its own on activation and deactivation yet.
  KVOMechPartActivate() = default;
  ~KVOMechPartActivate() override = default;

  // The activation object of a part, null for anything else.
  static KVOMechPartActivate* OfPart(KVOBaseUnknown* object);

  void SetDragInProgress(int value) { _dragInProgress = value; }
  int IsDragInProgress() const { return _dragInProgress; }

 private:
  int _dragInProgress = 0;
};
