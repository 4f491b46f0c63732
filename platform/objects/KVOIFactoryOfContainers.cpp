/*
 * Supplies the identifier of KVOIFactoryOfContainers and makes it queryable.
 */
#include "KVOIFactoryOfContainers.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIFactoryOfContainers, "{B6D03F71-2E9C-4A58-8C47-0F13E95D62AB}")
KVO_QUERYABLE(KVOIFactoryOfContainers)
