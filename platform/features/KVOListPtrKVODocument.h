#pragma once
// A list of documents, indexed from 1, owning none.
#include "KVOListPtr.h"

class KVODocument;

using KVOListPtrKVODocument = KVOListPtr<KVODocument>;
