#pragma once
// The texts of invalidities, one a line as a checker shows them: "Error: " or "Warning: " and what the
// invalidity says, appended to texts in the order given.
#include <vector>

#include "KVOGofCheckInvalidity.h"
#include "KVOListValKVOUnicodeString.h"

void KVOGofCheckInvalidityConvertToString(const std::vector<KVOGofCheckInvalidity>& invalidities,
                                          KVOListValKVOUnicodeString& texts);
