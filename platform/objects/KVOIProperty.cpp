/*
 * Gives KVOIProperty its interface identifier and makes it queryable.
 */
#include "KVOIProperty.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIProperty, "{768BB811-90F1-424C-913E-C18D389EA5F8}")
KVO_QUERYABLE(KVOIProperty)
