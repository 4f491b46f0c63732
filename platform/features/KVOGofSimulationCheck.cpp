/*
 * Offers one behaviour, appended after whatever the list already holds.
 */
#include "KVOGofSimulationCheck.h"

const char* const KVOGofSimulationCheck::Update = "Update";

void KVOGofSimulationCheck::GetCheckList(KVOListValKVOString& names) {
  names.Append(KVOString(Update));
}
