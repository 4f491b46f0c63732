#pragma once
// The object modeler's checks of a document. The stand-in checks nothing when an application removes
// a document: the removal goes on, and E_INVALIDARG answers a null document.
#include "KVOTypes.h"

class KVOBaseUnknown;

class KVOOmbDocCheckServices {
 public:
  static HRESULT PerformDocCheckOnApplicativeRemove(KVOBaseUnknown* document);
};
