/*
 * Defines the identifier of KVOIWorkbenchTransition and registers it for query by name.
 */
#include "KVOIWorkbenchTransition.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIWorkbenchTransition, "{8C3F1A56-2D7E-4B90-9E18-6A5D0C3B4F72}")
KVO_QUERYABLE(KVOIWorkbenchTransition)
