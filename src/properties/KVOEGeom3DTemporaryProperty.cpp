/*
 * Registers the data extension and binds it to KVOIProperty; its behaviour is inherited.
 */
#include "KVOEGeom3DTemporaryProperty.h"

KVO_IMPLEMENT_EXTENSION(KVOEGeom3DTemporaryProperty, DataExtension, KVOEOmbProperty,
                        "KVOEGeom3DTemporaryOwner")
KVO_BOA(KVOIProperty, KVOEGeom3DTemporaryProperty)
