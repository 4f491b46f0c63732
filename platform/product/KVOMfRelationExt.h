#pragma once
// Knowledge relations ("Relation"): the parameters they drive.
#include "KVOICkeRelation.h"
#include "KVOMfExtension.h"

class KVOMfRelationExt : public KVOICkeRelation, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT ListOutputs(KVOListValKVOBaseUnknown_var& outputs) override;
};
