/*
 * Supplies the class definition behind the point's declaration, based on KVOBaseUnknown.
 */
#include "KVOGeoPoint.h"

KVO_IMPLEMENT_CLASS(KVOGeoPoint, Implementation, KVOBaseUnknown)
