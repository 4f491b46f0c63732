#pragma once
// The header that restricts the frame's selection to a list of types, one list per selection mode.
#include <map>

#include "KVOCommandHeader.h"
#include "KVOListValKVOString.h"

class KVOAfrSelectionTypeHeader : public KVOCommandHeader {
  KVO_DECLARE_CLASS
 public:
  KVOAfrSelectionTypeHeader(const KVOString& name, const KVOString& library);
  ~KVOAfrSelectionTypeHeader() override;

  // Replaces the list of that mode.
  void SetTypeList(const KVOListValKVOString& types, int mode);
  // Empty for a mode never given.
  KVOListValKVOString GetTypeList(int mode) const;

 private:
  std::map<int, KVOListValKVOString> _types;
};
