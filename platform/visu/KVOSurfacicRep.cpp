#include "KVOSurfacicRep.h"

KVO_IMPLEMENT_CLASS(KVOSurfacicRep, Implementation, KVO3DRep)
