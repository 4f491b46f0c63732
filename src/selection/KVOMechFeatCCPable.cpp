/*
 * Binds the adaptor's copy and delete answers to "MechanicalFeature" objects.
 */
#include "KVOMechFeatCCPable.h"

KVO_IMPLEMENT_EXTENSION(KVOMechFeatCCPable, OtherExtension, KVOBaseUnknown, "MechanicalFeature")
KVO_BOA(KVOICCPable, KVOMechFeatCCPable)
