/*
 * Binds the inherited model-events behaviour to "Sketch" objects and adds none.
 */
#include "KVOSketchModelEvents.h"

KVO_IMPLEMENT_EXTENSION(KVOSketchModelEvents, DataExtension, KVOExtIModelEvents, "Sketch")
KVO_BOA(KVOIModelEvents, KVOSketchModelEvents)
