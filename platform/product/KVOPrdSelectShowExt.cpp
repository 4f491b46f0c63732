/*
 * Registers the inherited show behaviour for products and adds none of its own.
 */
#include "KVOPrdSelectShowExt.h"

KVO_IMPLEMENT_EXTENSION(KVOPrdSelectShowExt, CodeExtension, KVOExtISelectShow, "Product")
KVO_TIE(KVOISelectShow, KVOPrdSelectShowExt)
