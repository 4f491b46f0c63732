#pragma once
// A product in the session: its representation, the part it shows (KVOIProduct), as loaded. The part is
// loaded when its document has read its part container (KVOILoadMode).
//   ActivateShapeRep(index, activate, reserved)  with activate 1, loads representation index: its
//       document moves to the edit mode (KVOMfLoadModeString::EditMode); with 0 nothing is unloaded.
//       E_INVALIDARG for another index than 1 (the one a product shows), E_FAIL when it shows none or
//       its document refuses the mode. A part document's product shows its document's part also while
//       that part is not read. The last argument is the platform's and must be null.
//   GetShapeRepInSession(rep, count, loadedOnly)  the part shown and a count of 1; with loadedOnly 1,
//       null and 0 while the part is not loaded. E_FAIL, null and 0, when it shows none, or one not read
//       with loadedOnly 0.
#include "KVOHandle.h"
#include "KVOInterface.h"

#define KVOIProductInSession_METHODS(M)                                                    \
  M(HRESULT, ActivateShapeRep, (int index, int activate, KVOBaseUnknown* reserved),        \
    (index, activate, reserved), )                                                         \
  M(HRESULT, GetShapeRepInSession, (KVOBaseUnknown_var & rep, int& count, int loadedOnly), \
    (rep, count, loadedOnly), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIProductInSession, KVOBaseUnknown)
