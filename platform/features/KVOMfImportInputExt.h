#pragma once
// What a 3D element under an import is built from: the import's source, brought up to date (its compute
// errors raised) and kept in the element's attribute "Input".
#include "KVOIMfInput.h"
#include "KVOMfExtension.h"

class KVOMfImportInputExt : public KVOIMfInput, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT SetInput(const KVOBaseUnknown_var& source) override;
};
