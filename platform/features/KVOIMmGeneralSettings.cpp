/*
 * Defines the identifier under which a document is queried for its modeler settings.
 */
#include "KVOIMmGeneralSettings.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMmGeneralSettings, "{A2D47F93-6C1E-4B58-9E07-3D8A5B2C1F64}")
KVO_QUERYABLE(KVOIMmGeneralSettings)
