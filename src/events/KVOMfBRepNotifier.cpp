#include "KVOMfBRepNotifier.h"

KVO_IMPLEMENT_EXTENSION(KVOMfBRepNotifier, CodeExtension, KVOMechFeatNotifier, "FeatureRSUR")
KVO_TIE_CHAINED(KVOIQXNotifier, KVOMfBRepNotifier)
