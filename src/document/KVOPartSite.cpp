/*
 * Registers the site as a data extension of both document types.
 */
#include "KVOPartSite.h"

KVO_IMPLEMENT_EXTENSION(KVOPartSite, DataExtension, KVOBaseUnknown, "KVOPart", "KVOShape")
KVO_BOA(KVOInPlaceSite, KVOPartSite)
