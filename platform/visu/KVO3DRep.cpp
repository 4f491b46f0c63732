#include "KVO3DRep.h"

KVO_IMPLEMENT_CLASS(KVO3DRep, Implementation, KVORep)
