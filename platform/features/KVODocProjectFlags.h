#pragma once
// The project flags of a document (KVODocumentHeader::projectFlags), answered by its root container: the
// "AppliCont" container, or the part container of a document whose root it is.
#include "KVOIStoredProjectFlag.h"

class KVODocProjectFlags : public KVOIStoredProjectFlag {
  KVO_DECLARE_CLASS
 public:
  // Empties the list, then gives the flags in their order; E_FAIL for a container whose document went.
  HRESULT GetProjectFlags(KVOListValKVOUnicodeString& flags) override;
};
