#pragma once
// The base of the geometry envelopes: its letter is a geometry letter.
#include "KVOISpecObject.h"
#include "KVOVisPropertiesValues.h"
#include "KVOWoxVisu.h"

class KVO_EXPORT KVOWoxGeomVisuAbstract : public KVOWoxVisu {
  KVO_DECLARE_CLASS
 public:
  // The 3D geometry interface in the default 3D view.
  KVOWoxGeomVisuAbstract();
  KVOWoxGeomVisuAbstract(const IID& visuIID, const KVOUnicodeString& viewName);
  ~KVOWoxGeomVisuAbstract() override = default;
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  // E_FAIL without a geometry letter.
  HRESULT AddFaceForTemporaryVisProperties(const KVOUnicodeString& face, const KVOISpecObject_var& feature,
                                           KVOVisPropertiesValues& values, KVOVisPropertyType type);
  HRESULT RemoveFaceForTemporaryVisProperties(const KVOUnicodeString& face, const KVOISpecObject_var& feature,
                                              KVOVisPropertyType& type);
  // 0 without a geometry letter.
  int GetGraphicAttributesStream();
  // Nothing without a geometry letter.
  void ResetGraphicAttributesStream();
};
