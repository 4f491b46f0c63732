#include "KVOMechGeomVisu.h"

#include "KVO3DBagRep.h"

KVO_IMPLEMENT_CLASS(KVOMechGeomVisu, Implementation, KVOQXVisu)

KVOMechGeomVisu::KVOMechGeomVisu(KVOWoxVisu* envelope) : KVOQXVisu(envelope) {}

KVOMechGeomVisu::~KVOMechGeomVisu() {
  delete _temporaryFaces;
}

KVORep* KVOMechGeomVisu::BuildRep() {
  _flags &= ~1u;
  return new KVO3DBagRep();
}

HRESULT KVOMechGeomVisu::AddFaceForTemporaryVisProperties(const KVOUnicodeString& face,
                                                          const KVOISpecObject_var& feature,
                                                          KVOVisPropertiesValues& values,
                                                          KVOVisPropertyType type) {
  if (!_temporaryFaces) _temporaryFaces = new std::vector<TemporaryFace>;
  KVOBaseUnknown_WR target(feature.get());
  for (TemporaryFace& entry : *_temporaryFaces) {
    if (entry.face != face || !(entry.feature == target)) continue;
    if (type == KVOVPColor || type == KVOVPAllPropertyType) entry.values.CopyProperty(values, KVOVPColor);
    if (type == KVOVPOpacity || type == KVOVPAllPropertyType) entry.values.CopyProperty(values, KVOVPOpacity);
    if (entry.type != type) entry.type = KVOVPAllPropertyType;
    return S_OK;
  }
  _temporaryFaces->push_back({face, target, values, type});
  return S_OK;
}

HRESULT KVOMechGeomVisu::RemoveFaceForTemporaryVisProperties(const KVOUnicodeString& face,
                                                             const KVOISpecObject_var& feature,
                                                             KVOVisPropertyType& type) {
  if (!_temporaryFaces) return E_FAIL;
  KVOBaseUnknown_WR target(feature.get());
  for (auto it = _temporaryFaces->begin(); it != _temporaryFaces->end(); ++it) {
    if (it->face != face || !(it->feature == target)) continue;
    type = it->type;
    _temporaryFaces->erase(it);
    return S_OK;
  }
  return E_FAIL;
}
