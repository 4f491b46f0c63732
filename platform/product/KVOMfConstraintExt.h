#pragma once
// What a constraint ("ConstraintPRT") answers: its constrained elements (attribute "ConstrainedElements",
// the first internally, the mode being the modeler's), its type, which the constraint is itself, and
// whether it holds a value (a "DimensionConstraint"). A constraint a sketch holds is 2D wireframe
// geometry, as the sketch's elements are.
#include "KVOI2DWFGeometry.h"
#include "KVOICstElement.h"
#include "KVOICstInternal.h"
#include "KVOIUsrCstType.h"
#include "KVOMfExtension.h"

class KVOMfConstraintExt : public KVOICstInternal,
                           public KVOIUsrCstType,
                           public KVOICstElement,
                           public KVOI2DWFGeometry,
                           public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetConstrainedElement(KVOBaseUnknown_var& element, int mode) override;
  HRESULT GetCstType(KVOBaseUnknown_var& type) override;
  KVOString GetResourceCatalogName() override;
  HRESULT ListElements(KVOListValKVOBaseUnknown_var& elements) override;
  int IsDimension() override;
  int GetElementCount() override;
};
