#pragma once
// Services of the knowledge language on what a document holds.
#include <vector>

#include "KVOBaseUnknown.h"

class KVOKweServices {
 public:
  // Makes the types of the parameters among the members (those answering KVOICkeParm) known to the
  // dictionary as literal types; other members and null entries are passed over.
  static HRESULT RestoreLiteralForInit(const std::vector<KVOBaseUnknown*>& members);
};
