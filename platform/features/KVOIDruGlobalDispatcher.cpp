/*
 * Query support that lets an object be recognised as a source of warnings.
 */
#include "KVOIDruGlobalDispatcher.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruGlobalDispatcher, "{FCDBFFDE-143F-4800-B809-35AA3AA4416E}")
KVO_QUERYABLE(KVOIDruGlobalDispatcher)
