/*
 * Ties KVOModifyPickAttribut to KVOModify as its base type.
 */
#include "KVOModifyPickAttribut.h"

KVO_IMPLEMENT_CLASS(KVOModifyPickAttribut, Implementation, KVOModify)
