/*
 * Defines the ID for tracing an imported element to its source.
 */
#include "KVOIMechanicalImportInternal.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMechanicalImportInternal, "{EDA1411B-FDDE-4942-AC51-7599480B25DC}")
KVO_QUERYABLE(KVOIMechanicalImportInternal)
