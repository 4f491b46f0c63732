/*
 * Ties KVOModifyVisProperties to KVOModify as its base type.
 */
#include "KVOModifyVisProperties.h"

KVO_IMPLEMENT_CLASS(KVOModifyVisProperties, Implementation, KVOModify)
