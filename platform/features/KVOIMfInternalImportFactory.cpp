/*
 * Defines the identifier through which imports query a container for a path's product.
 */
#include "KVOIMfInternalImportFactory.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIMfInternalImportFactory, "{97A3AC8B-12F0-4AD1-98BC-24C170E20C96}")
KVO_QUERYABLE(KVOIMfInternalImportFactory)
