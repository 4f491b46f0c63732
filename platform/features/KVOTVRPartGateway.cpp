/*
 * Keeps a list of geometric containers, each with an extended and a light-design mark, and sits in
 * the process's gateway slot while it lives. The calls on a factory go through Find, which first
 * resolves it to its container.
 */
#include "KVOTVRPartGateway.h"

#include <utility>

#include "KVOGeoContainer.h"

namespace {
KVOBaseUnknown* GeometryOf(KVOGeoFactory* factory) {
  KVOBaseUnknown* object = factory ? factory->GetImpl(0) : nullptr;
  return dynamic_cast<KVOGeoContainer*>(object) ? object : nullptr;
}
}  // namespace

KVOTVRPartGateway::KVOTVRPartGateway()
    : _previous(KVOTVRExtensionsForPart::_Gateway),
      _wasInitialised(KVOTVRExtensionsForPart::_alreadyInitialised) {
  KVOTVRExtensionsForPart::_Gateway = this;
  KVOTVRExtensionsForPart::_alreadyInitialised = true;
}

// Puts back the gateway and flag found at construction, so nested gateways must be destroyed in
// the reverse order of their making.
KVOTVRPartGateway::~KVOTVRPartGateway() {
  KVOTVRExtensionsForPart::_Gateway = _previous;
  KVOTVRExtensionsForPart::_alreadyInitialised = _wasInitialised;
}

KVOTVRPartGateway::Geometry* KVOTVRPartGateway::Find(KVOGeoFactory* factory, bool add) {
  KVOBaseUnknown* geometry = GeometryOf(factory);
  if (!geometry) return nullptr;
  // Dead entries go first, so a new geometry is never compared with one that is gone.
  std::erase_if(_geometries, [](const Geometry& g) { return g.geometry.IsNull(); });
  for (Geometry& g : _geometries)
    if (g.geometry.Raw() == geometry) return &g;
  if (!add) return nullptr;
  _geometries.push_back({KVOBaseUnknown_WR(geometry), false, false});
  // Points into the vector: a later Find may erase or add entries and leave it dangling.
  return &_geometries.back();
}

void KVOTVRPartGateway::InitGeometry(KVOGeoFactory* factory, bool& done) {
  Geometry* geometry = Find(factory, true);
  // exchange answers the old mark, so the first call for a geometry gives done true and the second
  // false.
  done = geometry && !std::exchange(geometry->extended, true);
}

bool KVOTVRPartGateway::IsExtended(KVOGeoFactory* factory) {
  Geometry* geometry = Find(factory, false);
  return geometry && geometry->extended;
}

void KVOTVRPartGateway::SetLightDesign(KVOGeoFactory* factory, bool on) {
  if (Geometry* geometry = Find(factory, true)) geometry->lightDesign = on;
}

unsigned char KVOTVRPartGateway::IsLightDesign(KVOGeoFactory* factory) {
  Geometry* geometry = Find(factory, false);
  return geometry && geometry->extended && geometry->lightDesign ? 1 : 0;
}
