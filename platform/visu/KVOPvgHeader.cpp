/*
 * Supplies the class implementation of the stream header, whose accessors are inline.
 */
#include "KVOPvgHeader.h"

KVO_IMPLEMENT_CLASS(KVOPvgHeader, Implementation, KVOBaseUnknown)
