/*
 * Defines the ID through which other libraries reach the infrastructure and link options.
 */
#include "KVOIIniAccessToPartInfrastructureOptions.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIIniAccessToPartInfrastructureOptions, "{5C0E2A71-8B3D-4E9F-A6D2-1F7B3C9E4A58}")
KVO_QUERYABLE(KVOIIniAccessToPartInfrastructureOptions)
