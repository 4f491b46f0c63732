#pragma once
// A product of an assembly ("Product"): the part it shows (attribute "ShapeRep") and its path from the
// top product of its tree.
#include "KVOIPathAccess.h"
#include "KVOIProduct.h"
#include "KVOMfExtension.h"
#include "ORVIXProduct.h"

class KVOPrdProductExt : public KVOIProduct,
                         public KVOIPathAccess,
                         public ORVIXProduct,
                         public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOBaseUnknown_var GetReferenceProduct() override;
  // Mode 0 only; E_FAIL (null rep) for another mode or a product that shows nothing.
  HRESULT GetShapeRep(KVOBaseUnknown_var& rep, int mode) override;
  KVOString GetPartNumber() override;
  // E_INVALIDARG for an empty number.
  HRESULT SetPartNumber(const KVOString& number) override;
  // "Default" is the part it shows (as GetShapeRep); E_FAIL (null rep) for another name.
  HRESULT GetRepresentation(const char* name, KVOBaseUnknown_var& rep, int load) override;
  HRESULT AddShapeRep(KVOBaseUnknown* part, const char* name, int& index, int activate) override;
  // The products from the top one down to this one; a new path with one reference for the caller.
  KVOPathElement* GetPath() override;
};
