#pragma once
// Boolean operations, and bends given a body to operate: the body they operate.
#include "KVOIPrtBooleanOperation.h"
#include "KVOMfExtension.h"

class KVOMfBooleanExt : public KVOIPrtBooleanOperation, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  KVOISpecObject_var GetOperatedBody() override;
  HRESULT SetOperatedBody(KVOISpecObject* body) override;
};
