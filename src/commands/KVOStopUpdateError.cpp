/*
 * Sets up the stop error's run-time class, derived from KVOInternalError.
 */
#include "KVOStopUpdateError.h"

KVO_IMPLEMENT_CLASS(KVOStopUpdateError, Implementation, KVOInternalError)
