/*
 * Query support through which copy and paste code reaches the editor's answers.
 */
#include "KVOIDruCCPEditorManagement.h"

#include "KVOQueryByName.h"

KVO_DEFINE_IID(KVOIDruCCPEditorManagement, "{7F2C9E14-3A68-4B51-9D07-E4A2B6C8F139}")
KVO_QUERYABLE(KVOIDruCCPEditorManagement)
