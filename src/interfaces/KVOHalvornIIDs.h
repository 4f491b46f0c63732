#pragma once
// Identifiers of the program's interfaces that peers know by value.
#include "KVOIID.h"

extern const IID IID_KVOIPrtProperties;
