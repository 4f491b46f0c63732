/*
 * Defines the interface ID for writing part-infrastructure settings, and registers its query.
 */
#include "KVOIDruProPartInfrastructureSettingAtt.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruProPartInfrastructureSettingAtt, "{9A4F2C6E-13B7-4D58-8E0A-C7D1F5932B64}")
KVO_QUERYABLE(KVOIDruProPartInfrastructureSettingAtt)
