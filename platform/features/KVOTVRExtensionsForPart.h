#pragma once
// The entry of the extensions a part's tessellation library adds to its geometry: a gateway found once,
// null while no such library is in the process (none is, in the stand-in).
class KVOGeoFactory;

class KVOTVRExtensionsForPart {
 public:
  class Gateway {
   public:
    virtual ~Gateway() = default;
    // Extends the geometry of the factory; done tells whether it did.
    virtual void InitGeometry(KVOGeoFactory* factory, bool& done) = 0;
  };
  static inline Gateway* _Gateway = nullptr;
  static inline bool _alreadyInitialised = false;
  // Looks the gateway up and keeps it.
  static Gateway* FindTVRImplement();
};
