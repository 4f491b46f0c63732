#include "KVOMechPartActivate.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartActivate, DataExtension, KVOExtIUIActivate, "MechanicalPart")
KVO_TIE(KVOIUIActivate, KVOMechPartActivate)
