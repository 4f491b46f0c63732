#include "KVOMFParameterNotifier.h"

KVO_IMPLEMENT_EXTENSION(KVOMFParameterNotifier, CodeExtension, KVOMechFeatNotifier, "MFparameter")
KVO_TIE(KVOIQXNotifier, KVOMFParameterNotifier)
