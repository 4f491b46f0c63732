#pragma once
// Parameter editing of 3D geometric elements: the element of the path that shows constraint
// representations gets the command that draws them.
#include "KVOIEditParm.h"

class KVO_EXPORT ShapeEditParm : public KVOIEditParm {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(ShapeEditParm, KVOBaseUnknown, KVOIEditParm)
 public:
  KVOCommand* Edit(KVOPathElement* path) override;
};
