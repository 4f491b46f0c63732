/*
 * Identifier of the read-only settings interface, whose operations the header lists.
 */
#include "KVOIDruPartInfrastructureSettingAtt.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruPartInfrastructureSettingAtt, "{5C0E7A31-8B94-4E27-A1D6-3F92B7C40E18}")
KVO_QUERYABLE(KVOIDruPartInfrastructureSettingAtt)
