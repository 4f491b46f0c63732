/*
 * Defines the identifier of KVOIDocumentEdit and registers it for query by name.
 */
#include "KVOIDocumentEdit.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDocumentEdit, "{E3A85F12-4C9B-47D0-86E1-0B7D2F5A9C63}")
KVO_QUERYABLE(KVOIDocumentEdit)
