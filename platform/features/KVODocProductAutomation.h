#pragma once
// What a product document answers for automation.
#include "ORVIXProductDocument.h"

class KVODocProductAutomation : public ORVIXProductDocument {
  KVO_DECLARE_CLASS
};
