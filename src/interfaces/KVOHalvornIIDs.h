#pragma once
// Identifiers of the program's interfaces that peers know by value.
#include "KVOIID.h"

extern const IID IID_KVOIZukInit;
extern const IID IID_KVOIWoxVisuLife;
extern const IID IID_KVOIWoxVisuLifeControler;
extern const IID IID_KVOIZOLTRestore;
extern const IID IID_KVOIPartMultiVisu;
extern const IID IID_KVOIQXFastVisualization;
extern const IID IID_KVOIPrtProperties;
