#pragma once
// The extension types activated on a document, kept with the document for the session: activation is
// asked again each time a document is opened.
#include <set>
#include <string>

#include "KVOIActivatedExtensions.h"

class KVODocActivatedExtensions : public KVOIActivatedExtensions {
  KVO_DECLARE_CLASS
 public:
  // E_INVALIDARG for a type that is no known late type.
  HRESULT Activate(const char* type) override;
  int IsActivated(const char* type) override;

 private:
  std::set<std::string> _types;
};
