/*
 * Gives the alias and the error diagnosis of an object, with a fallback text for each.
 */
#include "KVOUpdateErrorText.h"

#include "KVOIAlias.h"
#include "KVOIUpdateError.h"
#include "KVOMfErrUpdate.h"

KVOUnicodeString KVOUpdateErrorText::AliasOf(KVOBaseUnknown* object) {
  KVOIAlias_var alias(object);
  return alias ? alias->GetAlias() : KVOUnicodeString();
}

KVOUnicodeString KVOUpdateErrorText::DiagnosisOf(KVOBaseUnknown* object) {
  KVOIUpdateError_var holder(object);
  KVOError* error = holder ? holder->GetUpdateError() : nullptr;
  // The cast gives null for a missing error as well as for another kind, so both end as "Error".
  auto* update = dynamic_cast<KVOMfErrUpdate*>(error);
  KVOUnicodeString diagnosis = update ? update->GetDiagnostic() : KVOUnicodeString("Error");
  // Released only after the diagnosis is taken from it.
  if (error) error->Release();  // handed over with one reference
  return diagnosis;
}
