/*
 * Gives the three-float element an identifier of its own. A query for that identifier answers this
 * object, others go on to the base class, and the constructor is inherited.
 */
#pragma once
// The point where a pick met the element it picked.
#include "KVOGraphicElement3f.h"
#include "KVOIID.h"

extern const IID IID_KVOGraphicElementIntersection;

class KVOGraphicElementIntersection : public KVOGraphicElement3f {
  KVO_DECLARE_CLASS
 public:
  static const IID& ClassId() { return IID_KVOGraphicElementIntersection; }
  using KVOGraphicElement3f::KVOGraphicElement3f;
  ~KVOGraphicElementIntersection() override;

 protected:
  void* QueryOwnInterface(const IID& iid) override {
    return iid == ClassId() ? this : KVOGraphicElement3f::QueryOwnInterface(iid);
  }
};
