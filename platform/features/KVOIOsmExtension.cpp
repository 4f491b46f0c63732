/*
 * Defines the identifier that in-place rebuild commands can query to recognise feature extensions.
 */
#include "KVOIOsmExtension.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIOsmExtension, "{4B6E13C1-BA53-4548-AB1C-5CD44310418D}")
KVO_QUERYABLE(KVOIOsmExtension)
