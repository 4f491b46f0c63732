#pragma once
// The list of the visualisation lives of one part container, so that the removal of the container or
// of a feature by cut and paste reaches all of them. Init subscribes to those removals once;
// AddVisuLife answers 0 when the life was put first in the list, 1 when it was refused.
#include "KVOIWoxVisuLife.h"
#include "KVOInterface.h"

#define KVOIWoxVisuLifeControler_METHODS(M)                          \
  M(void, Init, (), (), )                                            \
  M(void, SetFirstVisuLife, (KVOIWoxVisuLife * life), (life), )      \
  M(int, AddVisuLife, (KVOIWoxVisuLife * life), (life), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIWoxVisuLifeControler, KVOBaseUnknown)
