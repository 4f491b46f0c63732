#pragma once
// The surfacic graphic properties of 3D geometry, offered on every element; made anew per request, the
// values living with the element.
#include "KVOExtISurfacicGraphicProperties.h"

class KVO_EXPORT KVOMechGeomSurfGP : public KVOExtISurfacicGraphicProperties {
  KVO_DECLARE_CLASS
};
