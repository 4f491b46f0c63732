#pragma once
// A feature-access node picked on a path applies to its object, as a B-Rep part-tool node does.
#include "KVOBRepPartToolSelectShow.h"

class KVOFeatureAccessSelectShow : public KVOBRepPartToolSelectShow {
  KVO_DECLARE_CLASS
};
