/*
 * Implements the class declaration, with KVOError as the base.
 */
#include "KVOInternalError.h"

KVO_IMPLEMENT_CLASS(KVOInternalError, Implementation, KVOError)
