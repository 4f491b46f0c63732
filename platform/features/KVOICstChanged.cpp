/*
 * Query support for both halves of change handling, the IsChanged test and Changed.
 */
#include "KVOICstChanged.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOICstChanged, "{12123610-5C60-430D-94FD-244171905D6E}")
KVO_QUERYABLE(KVOICstChanged)
