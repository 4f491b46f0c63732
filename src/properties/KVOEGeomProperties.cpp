/*
 * Passes the question about coloured cells to the properties collector on behalf of the element it
 * extends, with the caller's arguments unchanged, and returns the collector's answer as it is.
 */
#include "KVOEGeomProperties.h"

#include "KVOIQXProperties.h"
#include "KVOQXPropertiesCollector.h"

KVO_IMPLEMENT_EXTENSION(KVOEGeomProperties, DataExtension, KVOBaseUnknown, "GeometricalElement3D")
KVO_TIE(KVOIQXProperties, KVOEGeomProperties)

HRESULT KVOEGeomProperties::GetGeometriesWithProperties(KVORawCollPV** list, int mode, unsigned pass,
                                                        unsigned filter, KVOBrpBucketTable* table) {
  return KVOQXPropertiesCollector::Ask(GetImpl(0), false, list, mode, pass, filter, table);
}
