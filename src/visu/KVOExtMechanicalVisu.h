#pragma once
// The visualisation and hide status of the program's 3D elements, bodies, sets and sketches.
#include "KVOExtIMechanicalVisu.h"

class KVOExtMechanicalVisu : public KVOExtIMechanicalVisu {
  KVO_DECLARE_CLASS
};
