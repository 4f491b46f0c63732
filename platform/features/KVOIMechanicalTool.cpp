/*
 * Defines the ID for reading a solid body's features, link and result.
 */
#include "KVOIMechanicalTool.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMechanicalTool, "{7FC280F8-1E11-4138-9AD1-4799186F0C54}")
KVO_QUERYABLE(KVOIMechanicalTool)
