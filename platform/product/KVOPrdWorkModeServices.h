#pragma once
// The work mode of a product: the load mode (KVOMfLoadModeString) of the document of the part it
// shows. E_FAIL, the text untouched, for what is no product, one that shows no part, or a document
// without a load mode.
#include "KVOILoadMode.h"
#include "KVOUnicodeString.h"

class KVOPrdWorkModeServices {
 public:
  static HRESULT CurrentWorkMode(KVOBaseUnknown* product, KVOUnicodeString& mode);
  // The load mode of the document of the part the product shows; null when none.
  static KVOILoadMode_var LoadModeOf(KVOBaseUnknown* product);
};
