#pragma once
// The mesh graphic properties of a selected face (a B-Rep face object).
#include "KVOExtIMeshGraphicProperties.h"

class KVO_EXPORT KVOBrpObjMeshProperty : public KVOExtIMeshGraphicProperties {
  KVO_DECLARE_CLASS
};

extern "C" KVO_EXPORT int BrpObjectMeshGraphicPrecond(KVOBaseUnknown* object, const IID* iid);
