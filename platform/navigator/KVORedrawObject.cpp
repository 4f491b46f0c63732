#include "KVORedrawObject.h"

#include <vector>

#include "KVONavigController.h"

KVO_IMPLEMENT_CLASS(KVORedrawObject, Implementation, KVOBaseUnknown)

KVORedrawObject::KVORedrawObject() = default;
KVORedrawObject::~KVORedrawObject() = default;

void KVORedrawObject::Redraw() {
  if (!KVONavigController::_ControllerList) return;
  // A redraw may make or drop controllers: walk a copy, skipping those gone meanwhile.
  std::vector<KVONavigController*> controllers(KVONavigController::_ControllerList->begin(),
                                               KVONavigController::_ControllerList->end());
  for (KVONavigController* controller : controllers)
    if (KVONavigController::_ControllerList && KVONavigController::_ControllerList->Locate(controller))
      controller->Redraw(GetImpl(0));
}
