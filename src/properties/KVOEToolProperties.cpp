/*
 * Answers the modeler's question about coloured geometries for tools, sets and hybrid bodies by
 * handing it, with the extended object, to the shared collector; it keeps no state.
 */
#include "KVOEToolProperties.h"

#include "KVOIQXProperties.h"
#include "KVOQXPropertiesCollector.h"

KVO_IMPLEMENT_EXTENSION(KVOEToolProperties, CodeExtension, KVOBaseUnknown, "MechanicalTool", "HYXTool",
                        "HybridBody")
KVO_TIE(KVOIQXProperties, KVOEToolProperties)

HRESULT KVOEToolProperties::GetGeometriesWithProperties(KVORawCollPV** list, int mode, unsigned pass,
                                                        unsigned filter, KVOBrpBucketTable* table) {
  return KVOQXPropertiesCollector::Ask(GetImpl(0), true, list, mode, pass, filter, table);
}
