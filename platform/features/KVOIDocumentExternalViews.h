#pragma once
// The external views of a document, an extension of its first root. GetExternalViews appends copies of
// the handles of its views, in order; GetNodeObject answers the object that stands for it in the tree
// (its representative) with one reference, or E_FAIL and null.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIDocumentExternalViews_METHODS(M)                                      \
  M(HRESULT, GetExternalViews, (KVOListValKVOBaseUnknown_var & views), (views), ) \
  M(HRESULT, GetNodeObject, (KVOBaseUnknown * *node), (node), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDocumentExternalViews, KVOBaseUnknown)
