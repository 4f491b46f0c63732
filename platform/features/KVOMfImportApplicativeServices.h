#pragma once
// The identifier an application gives what it imports, kept on the import (integer attribute
// "ApplicativeId") so that the application finds its own imports again.
#include "KVOTypes.h"

class KVOBaseUnknown;

class KVOMfImportApplicativeServices {
 public:
  // E_INVALIDARG for what is no import (no KVOIMechanicalImportInternal).
  static HRESULT StoreApplId(KVOBaseUnknown* import, int id);
  // S_OK with the identifier stored; E_FAIL when none was.
  static HRESULT GetApplId(KVOBaseUnknown* import, int& id);
};
