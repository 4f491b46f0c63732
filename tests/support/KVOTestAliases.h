#pragma once
// The aliases of the features of a list, in its order, for comparing a list with its expected text.
#include <string>

#include "KVOListValKVOBaseUnknown_var.h"

// Joined by separator; what is not a feature reads "null".
std::string KVOTestAliases(const KVOListValKVOBaseUnknown_var& list, const char* separator = " ");
