#pragma once
// Properties of a shape feature, a body or a body's solid: whether it works on an input result, the
// features it uses (profiles, limits), and its polarity: the text of its text attribute "Polarity",
// PrtRemove for what removes material, empty when it has none; and whether it is contextual: it works on
// sub-elements (faces, edges, vertices) of the result built before it, as a fillet works on edges, which
// bodies never do.
#include "KVOInterface.h"
#include "KVOListValKVOISpecObject_var.h"
#include "KVOString.h"

extern const char* const PrtRemove;

#define KVOIShapeFeatureProperties_METHODS(M)                                          \
  M(int, HasInputResult, (), (), )                                                     \
  M(HRESULT, GetUsedFeatures, (KVOListValKVOISpecObject_var & features), (features), ) \
  M(HRESULT, GetPolarity, (KVOString & polarity), (polarity), )                        \
  M(int, IsAContextualFeature, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIShapeFeatureProperties, KVOBaseUnknown)
