/*
 * Attaches the inherited graph navigation to the part container, with nothing overridden.
 */
#include "KVOBRepPartNavigateObject.h"

KVO_IMPLEMENT_EXTENSION(KVOBRepPartNavigateObject, DataExtension, KVOPrtGraphNavig, "KVOPrtCont")
KVO_BOA(KVOINavigateObject, KVOBRepPartNavigateObject)
