#pragma once
// A face, edge or vertex of a stand-in topological body, named within the body of the feature that
// made it ("Face:2"), with the geometry that carries it. Only a face answers KVOFace.
#include <string>

#include "KVOFace.h"
#include "KVOGeoObject.h"

class KVOGeoCell : public KVOFace, public KVOGeoObject {
  KVO_DECLARE_CLASS
 protected:
  void* QueryOwnInterface(const IID& iid) override {
    if (iid == KVOFace::ClassId()) return _dimension == 2 ? static_cast<KVOFace*>(this) : nullptr;
    if (void* p = KVOQueryOwn<KVOGeoCell, KVOCell, KVOGeometry>(this, iid)) return p;
    return KVOBaseUnknown::QueryOwnInterface(iid);
  }

 public:
  KVOGeoCell(KVOGeoContainer* factory, unsigned tag, int dimension, const std::string& name,
             const std::string& surfaceType, const KVOMathBox& box, KVOBaseUnknown* support);

  unsigned GetPersistentTag() override { return GetTag(); }
  HRESULT GetBoundingBox(KVOMathBox& box) override {
    box.AddInPlace(_box);
    return S_OK;
  }
  int GetDimension() override { return _dimension; }
  const char* GetCellName() override { return _name.c_str(); }
  unsigned GetBraskId() override { return GetTag(); }
  const char* GetSurfaceType() override { return _surfaceType.c_str(); }
  KVOBaseUnknown_var GetSupport() override { return _support; }

  // The body the cell was made in (its tag).
  unsigned GetBodyTag() const { return _bodyTag; }
  void SetBodyTag(unsigned tag) { _bodyTag = tag; }

 private:
  int _dimension;
  std::string _name, _surfaceType;
  KVOMathBox _box;
  KVOBaseUnknown_var _support;
  unsigned _bodyTag = 0;
};
