#pragma once
// What a history scan asks of the feature at its step: the preview of its inputs in the interactive set,
// the elements that hide it shown for a while, and its parameters displayed; each undone by its reset.
// The preview answers E_INVALIDARG without an interactive set; the selection and highlight sets are not
// read.
#include "KVOInterface.h"

class KVOCSO;
class KVOHSO;
class KVOISO;
class KVOPathElement;

#define KVOIZukScanPreview_METHODS(M)                                                     \
  M(HRESULT, DisplayPreview,                                                              \
    (KVOCSO * cso, KVOHSO * hso, KVOISO * iso, KVOBaseUnknown * contextObject,            \
     KVOPathElement * contextPath),                                                       \
    (cso, hso, iso, contextObject, contextPath), )                                        \
  M(HRESULT, ResetPreview, (KVOCSO * cso, KVOHSO * hso, KVOISO * iso), (cso, hso, iso), ) \
  M(HRESULT, ShowHidden, (int recurse), (recurse), )                                      \
  M(HRESULT, ResetHidden, (), (), )                                                       \
  M(HRESULT, DisplayParameters, (), (), )                                                 \
  M(HRESULT, ResetParameters, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIZukScanPreview, KVOBaseUnknown)
