/*
 * Ties KVOModifyReloadVisProperties to KVOModify as its base type.
 */
#include "KVOModifyReloadVisProperties.h"

KVO_IMPLEMENT_CLASS(KVOModifyReloadVisProperties, Implementation, KVOModify)
