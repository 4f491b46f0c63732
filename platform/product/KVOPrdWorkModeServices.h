#pragma once
// The work mode of a product: the load mode (KVOMfLoadModeString) of the document of the part it
// shows, unless the product shows that document from its cached graphic stream only, in the
// visualisation mode VisuMode. E_FAIL, the text untouched, for what is no product, one that shows no
// part, or a document without a load mode.
#include "KVOILoadMode.h"
#include "KVOUnicodeString.h"

class KVOPrdWorkModeServices {
 public:
  static constexpr const char* VisuMode = "VisuMode";

  static HRESULT CurrentWorkMode(KVOBaseUnknown* product, KVOUnicodeString& mode);
  // VisuMode, for a product whose document holds a cached graphic stream (E_FAIL otherwise); any other
  // mode leaves the visualisation mode and is asked of the document's load mode, whose answer it gives.
  static HRESULT ChangeWorkMode(KVOBaseUnknown* product, const KVOUnicodeString& mode);
  // The load mode of the document of the part the product shows; null when none.
  static KVOILoadMode_var LoadModeOf(KVOBaseUnknown* product);
};
