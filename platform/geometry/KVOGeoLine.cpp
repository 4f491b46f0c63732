/*
 * Supplies the class definition behind the line's declaration, based on KVOBaseUnknown.
 */
#include "KVOGeoLine.h"

KVO_IMPLEMENT_CLASS(KVOGeoLine, Implementation, KVOBaseUnknown)
