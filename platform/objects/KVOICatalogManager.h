#pragma once
// The feature catalogs a container reads. GetCatalog answers, for a catalog file of the resources and
// the interface its client asks for, an object that answers that interface, or null: for a catalog
// the container does not read, a file missing or unreadable, or an interface the catalog does not give.
#include "KVOHandle.h"
#include "KVOInterface.h"

#define KVOICatalogManager_METHODS(M)                                                    \
  M(KVOBaseUnknown_var, GetCatalog, (const char* fileName, const char* clientInterface), \
    (fileName, clientInterface), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICatalogManager, KVOBaseUnknown)
