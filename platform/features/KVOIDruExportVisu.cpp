/*
 * Query support for the interface whose GetRep answer depends on Attach and Detach.
 */
#include "KVOIDruExportVisu.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruExportVisu, "{B99B13E5-1652-4F32-BA37-A31AC0EC8285}")
KVO_QUERYABLE(KVOIDruExportVisu)
