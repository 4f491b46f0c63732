/*
 * Defines the ID of a marker interface, whose method list is empty.
 */
#include "KVOIFederate.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIFederate, "{EBBFCCD8-1EFC-49D4-B4A7-4000CAB09B46}")
KVO_QUERYABLE(KVOIFederate)
