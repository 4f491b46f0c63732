/*
 * Defines the interface's identifier and class name, and registers its pointer conversion.
 */
#include "KVOISysSettingController.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISysSettingController, "{2E8B6F14-7C3D-4A95-B0E1-6D4F9A2C8B57}")
KVO_QUERYABLE(KVOISysSettingController)
