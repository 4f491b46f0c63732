/*
 * Defines the IID of KVOIVisuGroupManage and makes the interface queryable.
 */
#include "KVOIVisuGroupManage.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIVisuGroupManage, "{E44BDF21-1B8E-4324-A3E4-8F0BDEE05F94}")
KVO_QUERYABLE(KVOIVisuGroupManage)
