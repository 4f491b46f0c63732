/*
 * Stores one position and answers with it both as the mathematical point and as the whole extent
 * of its box.
 */
#pragma once
// A point of the stand-in geometry.
#include "KVOGeoObject.h"
#include "KVOPoint.h"

class KVOGeoPoint : public KVOPoint, public KVOGeoObject {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOGeoPoint, KVOBaseUnknown, KVOPoint)
 public:
  KVOGeoPoint(KVOGeoContainer* factory, unsigned tag, const KVOMathPoint& p)
      : KVOGeoObject(factory, tag), _p(p) {}
  unsigned GetPersistentTag() override { return GetTag(); }
  HRESULT GetBoundingBox(KVOMathBox& box) override {
    // Adds to the caller's box instead of resetting it, so several objects can share one.
    box.AddInPlace(_p);
    return S_OK;
  }
  KVOMathPoint GetMathPoint() override { return _p; }

 private:
  KVOMathPoint _p;
};
