#pragma once
// A pick in the part a product shows applies to that product instance.
#include "KVOExtISelectShow.h"

class KVOPrdSelectShowExt : public KVOExtISelectShow {
  KVO_DECLARE_CLASS
};
