#pragma once
// The stand-in's tessellation extensions of a part's geometry: they extend a document's geometric
// container once and tell whether that geometry is kept in the light design mode. Installed as the
// process's gateway while it lives.
#include "KVOTVRExtensionsForPart.h"

class KVOTVRPartGateway : public KVOTVRExtensionsForPart::Gateway {
 public:
  KVOTVRPartGateway();
  ~KVOTVRPartGateway() override;
  KVOTVRPartGateway(const KVOTVRPartGateway&) = delete;
  KVOTVRPartGateway& operator=(const KVOTVRPartGateway&) = delete;

  // done: whether this call extended it; a factory that is no geometric container is left alone.
  void InitGeometry(KVOGeoFactory* factory, bool& done) override;
  unsigned char IsLightDesign(KVOGeoFactory* factory) override;

 private:
  KVOTVRExtensionsForPart::Gateway* _previous;
  bool _wasInitialised;
};
