/*
 * Lets a caller holding only the root object query it for external views.
 */
#include "KVOIDocumentExternalViews.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDocumentExternalViews, "{99B71ADC-6A64-4980-8429-2AB09F6B86B0}")
KVO_QUERYABLE(KVOIDocumentExternalViews)
