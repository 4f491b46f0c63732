/*
 * Defines the identifier for going from a sketch element to its enclosing sketch.
 */
#include "KVOISketchElement.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOISketchElement, "{12894234-F5E8-4B6F-A8DE-024365E8FB5F}")
KVO_QUERYABLE(KVOISketchElement)
