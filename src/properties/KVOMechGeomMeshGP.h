#pragma once
// The mesh graphic properties of 3D geometry, offered on everything but points and curves. Made for an
// element, it brings its show mode and the element's edge show mode together: a hidden side hides
// the other.
#include "KVOExtIMeshGraphicProperties.h"

class KVO_EXPORT KVOMechGeomMeshGP : public KVOExtIMeshGraphicProperties {
  KVO_DECLARE_CLASS
 public:
  // The chained tie over the adapter behind impl; the first one joins the show modes.
  static void* CreateTie(KVOBaseUnknown* impl);

 private:
  void JoinShowModes();

  bool _joined = false;
};

extern "C" KVO_EXPORT int KVOGeomEltMeshGPPreCond(KVOBaseUnknown* object, const IID* iid);
