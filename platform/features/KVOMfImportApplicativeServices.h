#pragma once
// The identifier an application gives what it imports, kept on the import (integer attribute
// "ApplicativeId", or text attribute "ApplicativeGuid" for a 16-byte identifier) so that the application
// finds its own imports again.
#include "KVOIID.h"
#include "KVOTypes.h"

// Identifiers applications give their own data have the form of interface identifiers.
using GUID = IID;

class KVOBaseUnknown;

class KVOMfImportApplicativeServices {
 public:
  // E_INVALIDARG for what is no import (no KVOIMechanicalImportInternal).
  static HRESULT StoreApplId(KVOBaseUnknown* import, int id);
  // S_OK with the identifier stored; E_FAIL when none was.
  static HRESULT GetApplId(KVOBaseUnknown* import, int& id);
  static HRESULT StoreApplId(KVOBaseUnknown* import, const GUID& id);
  static HRESULT GetApplId(KVOBaseUnknown* import, GUID& id);
};
