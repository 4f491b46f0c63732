#pragma once
// The load mode of a document, by the names of KVOMfLoadModeString. Each operation answers a result
// code:
//   ListSupportedModes  empties the list, then gives the modes a caller may ask for;
//   GetCurrentMode      the current mode's name; E_FAIL, the text untouched, when it has none;
//   ChangeMode          asks for the mode named: 0 when done or nothing was to do, 1 when refused (the
//                       text then names the mode that stays), E_FAIL for a name of no mode; force
//                       overrides what the document would refuse;
//   TestContainer       whether a container of that type is read in the current mode: 0 yes, 1 no,
//                       E_FAIL for a null or unknown type. Reading a document, the object modeler reads
//                       at once only the containers answering 0, each other one when it is first asked
//                       for by name (KVOICompoundContainer);
//   AddListener         E_FAIL for null; lists the object (by its GetImpl, once) to be told, through
//                       KVOILoadModeListener, of every switch and of what NotifyContainer and
//                       NotifyValues pass on; 0;
//   RemoveListener      E_INVALIDARG for null; otherwise the object is listed no more;
//   NotifyContainer, NotifyValues
//                       tell every listener of a container, or of two values, with the document; 0;
//   Reserved            answers E_FAIL.
#include <cstdint>

#include "KVOInterface.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVOUnicodeString.h"

#define KVOILoadMode_METHODS(M)                                                           \
  M(HRESULT, ListSupportedModes, (KVOListValKVOUnicodeString & modes), (modes), )         \
  M(HRESULT, GetCurrentMode, (KVOUnicodeString & mode), (mode), )                         \
  M(HRESULT, ChangeMode, (KVOUnicodeString & mode, unsigned char force), (mode, force), ) \
  M(HRESULT, TestContainer, (const char* containerType), (containerType), )               \
  M(HRESULT, AddListener, (KVOBaseUnknown * listener), (listener), )                      \
  M(HRESULT, RemoveListener, (KVOBaseUnknown * listener), (listener), )                   \
  M(HRESULT, NotifyContainer, (KVOBaseUnknown * container), (container), )                \
  M(HRESULT, Reserved, (), (), )                                                          \
  M(HRESULT, NotifyValues, (std::intptr_t first, std::intptr_t second), (first, second), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOILoadMode, KVOBaseUnknown)
