#pragma once
// The envelope of 3D elements and shape features in the default 3D view, with a geometry letter.
#include "KVOWoxGeomVisuAbstract.h"

class KVO_EXPORT KVOWoxGeomVisu : public KVOWoxGeomVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOWoxGeomVisu(const IID& visuIID, const KVOUnicodeString& viewName);
  KVOWoxGeomVisu();
  ~KVOWoxGeomVisu() override = default;
  static KVOBaseUnknown* CreateItself();
};
