#pragma once
// Every body and set ("MechanicalSet"): the boolean operation that operates it.
#include "KVOIBasicTool.h"
#include "KVOMfExtension.h"

class KVOMfBasicToolExt : public KVOIBasicTool, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetOperation() override;
  // The boolean operation whose operand the body is, or null.
  static KVOSpecFeature* OperationOf(KVOSpecFeature* body);
};
