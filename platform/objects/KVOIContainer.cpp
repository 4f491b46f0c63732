/*
 * Gives KVOIContainer its interface identifier and makes it queryable.
 */
#include "KVOIContainer.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIContainer, "{E24353AF-CE4D-408A-9C0A-5805FB12BD16}")
KVO_QUERYABLE(KVOIContainer)
