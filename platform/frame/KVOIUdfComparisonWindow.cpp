/*
 * Defines the identifier of KVOIUdfComparisonWindow, with no registration for query by name.
 */
#include "KVOIUdfComparisonWindow.h"

KVO_DEFINE_IID(KVOIUdfComparisonWindow, "{0620E1A9-0561-486B-8E10-31C1F59AD2C4}")
