#pragma once
// What a starter document gives a document made after it: SetDocument hands the new document over
// (E_INVALIDARG for null or the starter itself).
#include "KVOInterface.h"

#define KVOIDocData_METHODS(M) M(HRESULT, SetDocument, (KVOBaseUnknown * document), (document), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDocData, KVOBaseUnknown)
