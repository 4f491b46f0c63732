/*
 * Defines the identifier and class name, and registers the pointer conversion.
 */
#include "KVOIVrenkTreeSettingAtt.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIVrenkTreeSettingAtt, "{5D0E64C1-3A4B-4E0B-9B57-8C2F1A6D7E31}")
KVO_QUERYABLE(KVOIVrenkTreeSettingAtt)
