/*
 * Ties KVOModifyShowAttribut to KVOModify as its base type.
 */
#include "KVOModifyShowAttribut.h"

KVO_IMPLEMENT_CLASS(KVOModifyShowAttribut, Implementation, KVOModify)
