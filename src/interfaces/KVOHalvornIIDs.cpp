/*
 * Gives the interface identifier declared in the header its value.
 */
#include "KVOHalvornIIDs.h"

#include "KVOInterface.h"

KVO_DEFINE_IID_ONLY(KVOIPrtProperties, "{7108B85B-BA84-11D2-9F8B-0080C7CA6093}")
