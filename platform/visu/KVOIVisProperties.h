#pragma once
// The vis properties an object answers; the operations are those of KVOIVisPropertiesAbstract.
#include "KVOIVisPropertiesAbstract.h"

#define KVOIVisProperties_METHODS(M)
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisProperties, KVOIVisPropertiesAbstract)
