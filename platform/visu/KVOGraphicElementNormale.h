#pragma once
// The normal of the surface a pick met, where it met it.
#include "KVOGraphicElement3f.h"
#include "KVOIID.h"

extern const IID IID_KVOGraphicElementNormale;

class KVOGraphicElementNormale : public KVOGraphicElement3f {
  KVO_DECLARE_CLASS
 public:
  static const IID& ClassId() { return IID_KVOGraphicElementNormale; }
  using KVOGraphicElement3f::KVOGraphicElement3f;
  ~KVOGraphicElementNormale() override;

 protected:
  void* QueryOwnInterface(const IID& iid) override {
    return iid == ClassId() ? this : KVOGraphicElement3f::QueryOwnInterface(iid);
  }
};
