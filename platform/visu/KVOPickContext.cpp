/*
 * Ties a context with one held candidate to its base class.
 */
#include "KVOPickContext.h"

KVO_IMPLEMENT_CLASS(KVOPickContext, Implementation, KVOBaseUnknown)
