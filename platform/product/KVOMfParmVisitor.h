#pragma once
// A visitor made by the parameter factory: each visited object that answers its interface is appended
// to the list it was given (which its maker keeps alive while it runs).
#include <string>

#include "KVOListValKVOBaseUnknown_var.h"

class KVOMfParmVisitor : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOMfParmVisitor(const char* interfaceName, KVOListValKVOBaseUnknown_var* collected)
      : _interfaceName(interfaceName ? interfaceName : ""), _collected(collected) {}
  void Visit(KVOBaseUnknown* object);

 private:
  std::string _interfaceName;
  KVOListValKVOBaseUnknown_var* _collected;
};
