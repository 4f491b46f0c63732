#include "KVOTVRPartGateway.h"

#include "KVOGeoContainer.h"

namespace {
KVOGeoContainer* GeometryOf(KVOGeoFactory* factory) {
  return factory ? dynamic_cast<KVOGeoContainer*>(factory->GetImpl(0)) : nullptr;
}
}  // namespace

KVOTVRPartGateway::KVOTVRPartGateway()
    : _previous(KVOTVRExtensionsForPart::_Gateway),
      _wasInitialised(KVOTVRExtensionsForPart::_alreadyInitialised) {
  KVOTVRExtensionsForPart::_Gateway = this;
  KVOTVRExtensionsForPart::_alreadyInitialised = true;
}

KVOTVRPartGateway::~KVOTVRPartGateway() {
  KVOTVRExtensionsForPart::_Gateway = _previous;
  KVOTVRExtensionsForPart::_alreadyInitialised = _wasInitialised;
}

void KVOTVRPartGateway::InitGeometry(KVOGeoFactory* factory, bool& done) {
  KVOGeoContainer* geometry = GeometryOf(factory);
  done = geometry && geometry->ExtendForParts();
}

unsigned char KVOTVRPartGateway::IsLightDesign(KVOGeoFactory* factory) {
  KVOGeoContainer* geometry = GeometryOf(factory);
  return geometry && geometry->IsLightDesign() ? 1 : 0;
}
