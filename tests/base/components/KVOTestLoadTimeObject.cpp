// A component the library makes when it is loaded and releases when it is unloaded, and an entry point
// that a host finds by name.
#include "KVOObject.h"
#include "KVOTestInterfaces.h"

namespace {
struct LoadTimeObject {
  LoadTimeObject() : object(new KVOObject("TestLoadTimeObject")) { object->AddRef(); }
  ~LoadTimeObject() { object->Release(); }
  KVOObject* object;
};
LoadTimeObject g_loadTime;
}  // namespace

extern "C" __attribute__((visibility("default"))) int KVOTestEntryPoint() {
  return 42;
}

// What this library answers for an interface's class name.
extern "C" __attribute__((visibility("default"))) const char* KVOTestGreeterClassName() {
  return KVOITestGreeter::ClassName();
}
