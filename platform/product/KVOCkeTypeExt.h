#pragma once
// The features of a catalog read as a container stand for the types the catalog declares; those of the
// mechanical model (part, features, bodies and sets, sketches, constraints, products) are knowledge types.
#include "KVOICkeType.h"
#include "KVOMfExtension.h"

class KVOCkeTypeExt : public KVOICkeType, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOString Name() override;
};
