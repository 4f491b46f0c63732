/*
 * Sets up a cell from its dimension, name, surface type, box and support; its body tag stays 0
 * until SetBodyTag is called.
 */
#include "KVOGeoCell.h"

KVO_IMPLEMENT_CLASS(KVOGeoCell, Implementation, KVOBaseUnknown)

KVOGeoCell::KVOGeoCell(KVOGeoContainer* factory, unsigned tag, int dimension, const std::string& name,
                       const std::string& surfaceType, const KVOMathBox& box, KVOBaseUnknown* support)
    : KVOGeoObject(factory, tag),
      _dimension(dimension),
      _name(name),
      _surfaceType(surfaceType),
      _box(box),
      _support(support) {}
