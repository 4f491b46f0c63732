#pragma once
// What the objects of a geometric container share: their container and persistent tag. The container
// owns them; one that outlives its container answers nothing that needs it.
#include "KVOBaseUnknown.h"

class KVOGeoContainer;

class KVOGeoObject : public virtual KVOBaseUnknown {
 public:
  KVOGeoObject(KVOGeoContainer* factory, unsigned tag) : _factory(factory), _tag(tag) {}
  unsigned GetTag() const { return _tag; }
  KVOGeoContainer* GetFactory() const { return _factory; }
  void DetachFactory() { _factory = nullptr; }

 private:
  KVOGeoContainer* _factory;
  unsigned _tag;
};
