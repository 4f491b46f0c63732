/*
 * Binds the inherited notifier behaviour to MechanicalFeature as a chained tie, adding nothing.
 */
#include "KVOMechFeatAdhesionNotifier.h"

KVO_IMPLEMENT_EXTENSION(KVOMechFeatAdhesionNotifier, CodeExtension, KVOMechFeatNotifier, "MechanicalFeature")
KVO_TIE_CHAINED(KVOIQXNotifier, KVOMechFeatAdhesionNotifier)
