#pragma once
// What a highlighter puts into an interactive set for an object: the object's rep in a bag placed by the
// editor's model matrix. The object is held weakly: the set may ask for the rep after the object went,
// and then shows an empty bag.
#include "KVOBaseUnknown_WR.h"
#include "KVOExtIVisu.h"

class KVO_EXPORT KVOWoxIsoEnvelope : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVOWoxIsoEnvelope();
  ~KVOWoxIsoEnvelope() override;

  HRESULT SetObject(KVOBaseUnknown* object);

  KVORep* BuildRep() override;

 private:
  KVOBaseUnknown_WR _object;
};
