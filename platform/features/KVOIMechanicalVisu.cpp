/*
 * Defines the ID for reading and setting a feature's display and hide status.
 */
#include "KVOIMechanicalVisu.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMechanicalVisu, "{56602EBE-024D-402F-BB28-0F204CACB013}")
KVO_QUERYABLE(KVOIMechanicalVisu)
