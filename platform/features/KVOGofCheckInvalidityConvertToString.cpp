/*
 * Turns each invalidity into one prefixed text; any level other than exactly Error gets the
 * warning prefix.
 */
#include "KVOGofCheckInvalidityConvertToString.h"

#include "KVOGofCheckEngine.h"

void KVOGofCheckInvalidityConvertToString(const std::vector<KVOGofCheckInvalidity>& invalidities,
                                          KVOListValKVOUnicodeString& texts) {
  for (const KVOGofCheckInvalidity& i : invalidities)
    texts.Append(
        KVOUnicodeString((i.GetLevel() == KVOGofCheckEngine::Error ? "Error: " : "Warning: ") + i.GetText()));
}
