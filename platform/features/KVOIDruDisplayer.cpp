/*
 * Lets code outside the frame reach a window's temporary display by query.
 */
#include "KVOIDruDisplayer.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruDisplayer, "{6C7A9CDB-2799-4027-A089-B26C03C3F864}")
KVO_QUERYABLE(KVOIDruDisplayer)
