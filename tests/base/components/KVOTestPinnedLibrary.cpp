// A library that keeps itself in the process: an object with a destructor, local to a thread, holds it
// there until the thread ends, whatever closes it.
#include <string>

extern "C" __attribute__((visibility("default"))) int KVOTestPinToThisThread() {
  thread_local std::string held = "held";
  return static_cast<int>(held.size());
}
