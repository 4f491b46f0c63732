#pragma once
// Told what a document's load mode does. The load mode passes the document each time:
//   OnContainer   a container the document's mode now needs;
//   OnModeChange  the mode switched from one name to another (or was asked for again);
//   OnValues      two values the load mode passes on as it got them.
// Answers are not used.
#include <cstdint>

#include "KVOInterface.h"
#include "KVOUnicodeString.h"

#define KVOILoadModeListener_METHODS(M)                                                                     \
  M(HRESULT, OnContainer, (KVOBaseUnknown * document, KVOBaseUnknown * container), (document, container), ) \
  M(HRESULT, OnModeChange,                                                                                  \
    (KVOBaseUnknown * document, const KVOUnicodeString& from, const KVOUnicodeString& to),                  \
    (document, from, to), )                                                                                 \
  M(HRESULT, OnValues, (KVOBaseUnknown * document, std::intptr_t first, std::intptr_t second),              \
    (document, first, second), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOILoadModeListener, KVOBaseUnknown)
