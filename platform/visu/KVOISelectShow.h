#pragma once
// The element a selection or a hide/show of a picked path applies to, asked of the objects on the path.
// GetElement answers a pointer without a reference: an object the path or the model holds, valid while
// they hold it.
#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVOPathElement.h"
#include "KVOShowAttribut.h"

#define KVOISelectShow_METHODS(M)                                                                  \
  M(const IID&, GetSelectShowIID, (), (), )                                                        \
  M(KVOBaseUnknown*, GetElement, (KVOPathElement * path), (path), )                                \
  M(HRESULT, GetElementForHideShow, (KVOPathElement * path, KVOBaseUnknown * &element, int& flag), \
    (path, element, flag), )                                                                       \
  M(HRESULT, SelectShowPostProcess, (KVOPathElement * path, KVOShowAttribut show), (path, show), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOISelectShow, KVOBaseUnknown)
