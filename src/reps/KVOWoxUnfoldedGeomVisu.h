#pragma once
// The envelope of 3D elements and shape features in the unfolded view, with a geometry letter.
#include "KVOWoxGeomVisuAbstract.h"

class KVO_EXPORT KVOWoxUnfoldedGeomVisu : public KVOWoxGeomVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOWoxUnfoldedGeomVisu(const IID& visuIID, const KVOUnicodeString& viewName);
  KVOWoxUnfoldedGeomVisu();
  ~KVOWoxUnfoldedGeomVisu() override = default;
  static KVOBaseUnknown* CreateItself();
};
