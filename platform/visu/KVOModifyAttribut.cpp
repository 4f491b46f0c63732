/*
 * Ties KVOModifyAttribut to KVOModify as its base type.
 */
#include "KVOModifyAttribut.h"

KVO_IMPLEMENT_CLASS(KVOModifyAttribut, Implementation, KVOModify)
