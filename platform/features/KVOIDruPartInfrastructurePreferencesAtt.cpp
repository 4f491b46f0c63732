/*
 * Identifier of the preferences that can be written; the infrastructure settings have another.
 */
#include "KVOIDruPartInfrastructurePreferencesAtt.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruPartInfrastructurePreferencesAtt, "{0B7E2C5D-91F4-4C1E-8A36-5F2D7B9E4C18}")
KVO_QUERYABLE(KVOIDruPartInfrastructurePreferencesAtt)
