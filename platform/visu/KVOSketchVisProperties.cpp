/*
 * Binds the inherited vis-properties behaviour to "Sketch" objects and adds none.
 */
#include "KVOSketchVisProperties.h"

KVO_IMPLEMENT_EXTENSION(KVOSketchVisProperties, DataExtension, KVOExtIVisProperties, "Sketch")
KVO_BOA(KVOIVisProperties, KVOSketchVisProperties)
