#pragma once
// The entry of the extensions a part's tessellation library adds to its geometry: a gateway found once,
// null while no such library is in the process. The stand-in's own (KVOTVRPartGateway) is there only
// while someone installs it.
class KVOGeoFactory;

class KVOTVRExtensionsForPart {
 public:
  class Gateway {
   public:
    virtual ~Gateway() = default;
    // Extends the geometry of the factory; done tells whether it did.
    virtual void InitGeometry(KVOGeoFactory* factory, bool& done) = 0;
    // Non-zero when the geometry of the factory is kept in the light design mode.
    virtual unsigned char IsLightDesign(KVOGeoFactory* factory) = 0;
  };
  static inline Gateway* _Gateway = nullptr;
  static inline bool _alreadyInitialised = false;
  // Looks the gateway up and keeps it.
  static Gateway* FindTVRImplement();
};
