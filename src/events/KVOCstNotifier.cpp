#include "KVOCstNotifier.h"

KVO_IMPLEMENT_EXTENSION(KVOCstNotifier, CodeExtension, KVOMechFeatNotifier, "ConstraintPRT")
KVO_TIE(KVOIQXNotifier, KVOCstNotifier)
