/*
 * Supplies the class definition behind the plane's declaration, based on KVOBaseUnknown.
 */
#include "KVOGeoPlane.h"

KVO_IMPLEMENT_CLASS(KVOGeoPlane, Implementation, KVOBaseUnknown)
