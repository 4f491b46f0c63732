/*
 * Defines the identifier under which a part answers to sketch edition.
 */
#include "KVOIWoxSketchActivation.h"

KVO_DEFINE_IID(KVOIWoxSketchActivation, "{6C460356-53D7-49B4-AB74-0C74B4FC6102}")
