#include "KVOMechToolNotifier.h"

KVO_IMPLEMENT_EXTENSION(KVOMechToolNotifier, DataExtension, KVOMechFeatNotifier, "MechanicalTool", "HYXTool",
                        "HybridBody", "MechanicalPart", "MechanicalSet")
KVO_TIE_CHAINED(KVOIQXNotifier, KVOMechToolNotifier)
