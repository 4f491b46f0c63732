#pragma once
// The basic variant of the vis-properties adapter, with the same contract.
#include "KVOExtIVisProperties.h"

class KVOExtIBasicVisProperties : public KVOExtIVisProperties {
  KVO_DECLARE_CLASS
};
