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
  // Forgets the father that record stands for: S_OK, or S_FALSE when it is not a father;
  // E_INVALIDARG for null.
  HRESULT RemoveFather(KVOIModelFather* record) override;
  HRESULT GetFathers(int& count, KVOBaseUnknown**& fathers) override;

 private:
  bool HasFather(KVOBaseUnknown* object);
  void DropGone();

  std::vector<KVOBaseUnknown_WR> _fathers;
  std::vector<KVOBaseUnknown*> _given;
};
