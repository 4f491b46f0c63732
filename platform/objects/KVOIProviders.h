#pragma once
// Providers that a document keeps per interface identifier; each keeps a reference.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOIProviders_METHODS(M)                                                         \
  M(HRESULT, AddProvider, (const IID& iid, KVOBaseUnknown* provider), (iid, provider), ) \
  M(HRESULT, ListProviders, (const IID& iid, KVOListValKVOBaseUnknown_var& providers), (iid, providers), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIProviders, KVOBaseUnknown)
