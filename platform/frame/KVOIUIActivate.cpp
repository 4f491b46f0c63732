/*
 * Defines the identifier of KVOIUIActivate alone, with no registration for query by name.
 */
#include "KVOIUIActivate.h"

#include "KVOInterface.h"

KVO_DEFINE_IID_ONLY(KVOIUIActivate, "{3C61E1A2-5A02-11D2-8B3E-0004AC961C60}")
