#pragma once
// A feature built at an older version, which its part upgrades when it is initialised; only features
// not at the current version answer it. Upgrade brings the feature to the current version (the
// stand-in's features know one older version, so the levels the context gives change nothing);
// E_INVALIDARG without a context.
#include "KVOInterface.h"
#include "KVOUpgradeContext.h"

#define KVOIUpgrade_METHODS(M) M(HRESULT, Upgrade, (const KVOUpgradeContext* context), (context), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIUpgrade, KVOBaseUnknown)
