#pragma once
// What a constraint ("ConstraintPRT") answers internally: its first constrained element (attribute
// "ConstrainedElements"; the mode is the modeler's) and its type, which the constraint is itself.
#include "KVOICstInternal.h"
#include "KVOIUsrCstType.h"
#include "KVOMfExtension.h"

class KVOMfConstraintExt : public KVOICstInternal, public KVOIUsrCstType, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetConstrainedElement(KVOBaseUnknown_var& element, int mode) override;
  HRESULT GetCstType(KVOBaseUnknown_var& type) override;
  KVOString GetResourceCatalogName() override;
};
