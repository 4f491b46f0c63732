#pragma once
// The graphic standards a document holds, by name (KVODocumentHeader::standards). A standard file is
// read from the resources' "standards" folder and must be a graphic standard: its root element
// <GraphicStandard name="..."> names it, by a plain name. Its entries are the graphic properties'
// business; the document keeps the name.
#include "KVOIStandardManager.h"

class KVODocStandardManager : public KVOIStandardManager {
  KVO_DECLARE_CLASS
 public:
  // Larger standard files are not read.
  static constexpr size_t kMaxBytes = 4u << 20;

  HRESULT ListStandards(KVOListValKVOUnicodeString& names) override;
  // E_INVALIDARG for a name KVODocumentServices::CheckFileName refuses; E_FAIL for a file that is missing,
  // unreadable, not a graphic standard, or one more than a document may hold.
  HRESULT Load(const KVOUnicodeString& fileName, int option) override;
};
