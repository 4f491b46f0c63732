#pragma once
// How a container of a document stands towards its file. GetStorageState answers 0 when the container
// is usable and a save writes it; 1 when a save does not write it (a container the document keeps in
// memory only); 2 when it could not be read from the file, which left it empty.
#include "KVOInterface.h"

#define KVOIPersistStorage_METHODS(M) M(int, GetStorageState, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIPersistStorage, KVOBaseUnknown)
