#pragma once
// Meta-descriptions of the sketch classes, looked up by name. A class not loaded yet is looked up
// again on the next call; once found it is kept.
#include "KVOInterface.h"
#include "KVOMetaClass.h"

KVO_EXPORT KVOMetaClass* KVOZOLTSketchUIActivateMeta();
KVO_EXPORT KVOMetaClass* KVOZOLTSketchUIDesactivateMeta();
KVO_EXPORT KVOMetaClass* KVOZOLTSketchMeta();
