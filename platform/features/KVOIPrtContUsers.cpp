/*
 * Defines the identifier for reaching the use count kept for a part container.
 */
#include "KVOIPrtContUsers.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPrtContUsers, "{C50F7C36-3577-11D4-947C-0004AC961C60}")
KVO_QUERYABLE(KVOIPrtContUsers)
