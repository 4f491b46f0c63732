/*
 * Defines the identifier of KVOIPersistentCamera and registers it for query by name.
 */
#include "KVOIPersistentCamera.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIPersistentCamera, "{E6A2F195-0C4B-4D87-93B1-7F2C58E0A3D4}")
KVO_QUERYABLE(KVOIPersistentCamera)
