#pragma once
// Implemented by other libraries that add their own preview to a feature's scan preview: shown in the
// interactive set with the scan's context path, and reset.
#include "KVOInterface.h"

class KVOISO;
class KVOPathElement;

#define KVOIZukScanApplicationPreview_METHODS(M)                                                         \
  M(HRESULT, ShowApplicationPreview, (KVOISO * iso, KVOPathElement * contextPath), (iso, contextPath), ) \
  M(HRESULT, ResetApplicationPreview, (KVOISO * iso), (iso), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIZukScanApplicationPreview, KVOBaseUnknown)
