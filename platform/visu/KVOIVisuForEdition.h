#pragma once
// What a feature shows while it is edited: its aggregated constraints and parameters, and the elements
// to show for the edition. Lists as for KVOIVisuChildren; E_NOTIMPL means the feature does not offer
// the answer (the caller then asks elsewhere).
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"

#define KVOIVisuForEdition_METHODS(M)                                                                     \
  M(HRESULT, GetAggregatedConstraintsAndParameters,                                                       \
    (KVOListValKVOBaseUnknown_var * *list, const KVOUnicodeString& view), (list, view), )                 \
  M(HRESULT, GetElementsForEdition, (KVOListValKVOBaseUnknown_var * *list, const KVOUnicodeString& view), \
    (list, view), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisuForEdition, KVOBaseUnknown)
