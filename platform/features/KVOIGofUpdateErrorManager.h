#pragma once
// The update errors of a document: its features whose last update failed, in model order, and the
// reset that lets every error they keep go (a document that is removed asks it, so that no error outlives
// its features); the features stay out of date.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIGofUpdateErrorManager_METHODS(M)                                               \
  M(HRESULT, ListFeaturesInError, (KVOListValKVOBaseUnknown_var & features), (features), ) \
  M(HRESULT, ResetErrors, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIGofUpdateErrorManager, KVOBaseUnknown)
