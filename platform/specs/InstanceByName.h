#pragma once
// The features of a container whose name is the one given, in the order of their persistent numbers:
// a new list the caller deletes, empty for a null name or container, or a container of no features.
#include "KVOListValKVOBaseUnknown_var.h"

class KVOBaseUnknown;

KVOListValKVOBaseUnknown_var* InstanceByName(const char* name, KVOBaseUnknown* container);
