#pragma once
// A data extension of "TestLoadedWidget" that lives in a library loaded on first need.
#include "KVOTestInterfaces.h"

class KVOTestLoadedGreeter : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  HRESULT Greet(const char* who, std::string& out);
};
