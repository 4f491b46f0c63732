/*
 * Defines the ID for listing and resetting a document's update errors.
 */
#include "KVOIGofUpdateErrorManager.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIGofUpdateErrorManager, "{143D97BE-872D-4BE6-A5B5-2F14F1B9FB73}")
KVO_QUERYABLE(KVOIGofUpdateErrorManager)
