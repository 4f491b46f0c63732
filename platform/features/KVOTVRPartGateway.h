#pragma once
// The stand-in's tessellation extensions of a part's geometry: they extend a document's geometric
// container once and keep which geometry they hold in the light design mode, which only geometry they
// extended can be. Installed as the process's gateway while it lives.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOTVRExtensionsForPart.h"

class KVOTVRPartGateway : public KVOTVRExtensionsForPart::Gateway {
 public:
  KVOTVRPartGateway();
  ~KVOTVRPartGateway() override;
  KVOTVRPartGateway(const KVOTVRPartGateway&) = delete;
  KVOTVRPartGateway& operator=(const KVOTVRPartGateway&) = delete;

  // done: whether this call extended it; a factory that is no document's geometric container is left
  // alone.
  void InitGeometry(KVOGeoFactory* factory, bool& done) override;
  unsigned char IsLightDesign(KVOGeoFactory* factory) override;

  bool IsExtended(KVOGeoFactory* factory);
  // Kept whether or not the geometry is extended yet.
  void SetLightDesign(KVOGeoFactory* factory, bool on);

 private:
  struct Geometry {
    KVOBaseUnknown_WR geometry;
    bool extended;
    bool lightDesign;
  };
  // Null for a factory that is no document's geometric container.
  Geometry* Find(KVOGeoFactory* factory, bool add);

  KVOTVRExtensionsForPart::Gateway* _previous;
  bool _wasInitialised;
  // Held weakly: a geometry that goes is forgotten.
  std::vector<Geometry> _geometries;
};
