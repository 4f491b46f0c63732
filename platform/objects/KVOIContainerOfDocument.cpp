/*
 * Defines the identifier by which KVOIContainerOfDocument is queried, and nothing more.
 */
#include "KVOIContainerOfDocument.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIContainerOfDocument, "{E7407DE3-6994-4F19-B8B6-4FB4CE5D1E4F}")
KVO_QUERYABLE(KVOIContainerOfDocument)
