/*
 * Answers KVOITestGreeter for "TestLoadedWidget" with a greeting whose "loaded" prefix tells it
 * from others.
 */
#include "KVOTestLoadedGreeter.h"

KVO_IMPLEMENT_EXTENSION(KVOTestLoadedGreeter, DataExtension, KVOBaseUnknown, "TestLoadedWidget")
KVO_TIE(KVOITestGreeter, KVOTestLoadedGreeter)

HRESULT KVOTestLoadedGreeter::Greet(const char* who, std::string& out) {
  // The refusal comes before the assignment, so out keeps its old text.
  if (!who) return E_INVALIDARG;
  out = std::string("loaded hello ") + who;
  return S_OK;
}
