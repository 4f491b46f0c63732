#pragma once
// A view a test declares besides the built-in ones, withdrawn (with its customisation) when the test
// ends, so that every test of the program finds the built-in views alone, whatever order they run in.
// Views go in the reverse order of their declaration, as scopes end.
#include <string>

#include "KVOMfViewDefs.h"

class KVOTestView {
 public:
  explicit KVOTestView(const char* name) : _name(name) {
    KVOMfViewDefs::DeclareView(KVOUnicodeString(_name));
  }
  ~KVOTestView() { KVOMfViewDefs::WithdrawView(KVOUnicodeString(_name)); }
  KVOTestView(const KVOTestView&) = delete;
  KVOTestView& operator=(const KVOTestView&) = delete;

 private:
  std::string _name;
};
