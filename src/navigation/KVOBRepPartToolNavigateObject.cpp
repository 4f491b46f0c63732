// The navigation and alias of the B-Rep part tools that other libraries build: ties that join a tool
// already made.
#include "KVOBRepPartToolNavigateObject.h"

#include "KVOIAlias.h"
#include "KVOINavigateObject.h"

KVO_TIE(KVOINavigateObject, KVOBRepPartToolNavigateObject)
KVO_TIE(KVOIAlias, KVOBRepPartToolNavigateObject)
