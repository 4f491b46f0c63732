/*
 * Each accessor passes its own file-level pointer and a class name to Lookup, which fills that
 * pointer through the reference, so the three lookups never share a result.
 */
#include "KVOZOLTSketchMeta.h"

namespace {
KVOMetaClass* Lookup(KVOMetaClass*& kept, const char* name) {
  if (!kept) kept = KVOMetaClass::Find(name);
  return kept;
}
KVOMetaClass* g_uiActivate = nullptr;
KVOMetaClass* g_uiDesactivate = nullptr;
KVOMetaClass* g_sketch = nullptr;
}  // namespace

KVOMetaClass* KVOZOLTSketchUIActivateMeta() {
  return Lookup(g_uiActivate, "KVOSketchUIActivate");
}
KVOMetaClass* KVOZOLTSketchUIDesactivateMeta() {
  return Lookup(g_uiDesactivate, "KVOSketchUIDesactivate");
}
KVOMetaClass* KVOZOLTSketchMeta() {
  return Lookup(g_sketch, "Sketch");
}
