#pragma once
// The platform's record of the fathers of an object for events, on every kind of object that carries
// model events.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOIModelFather.h"

class KVOModelFather : public KVOIModelFather {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOModelFather, KVOBaseUnknown, KVOIModelFather)
 public:
  KVOModelFather() = default;
  ~KVOModelFather() override = default;

  // Non-zero when this record's object is one of other's fathers.
  int IsLinkedTo(KVOIModelFather* other) override;
  // S_OK when added, S_FALSE when already a father; E_INVALIDARG for null or the object itself.
  HRESULT AddFather(KVOBaseUnknown* feature) override;
  // Forgets a father, given as any interface of it: its record, or the element GetFathers lists, as a
  // walk over the fathers passes it. S_OK, the fathers after it moving up one place; S_FALSE when it is
  // not a father; E_INVALIDARG for null.
  HRESULT RemoveFather(KVOBaseUnknown* father) override;
  HRESULT GetFathers(int& count, KVOBaseUnknown**& fathers) override;

 private:
  bool HasFather(KVOBaseUnknown* object);
  void DropGone();

  std::vector<KVOBaseUnknown_WR> _fathers;
  std::vector<KVOBaseUnknown*> _given;
};
