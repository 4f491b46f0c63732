#pragma once
// What a feature, body or set ("MechanicalFeature", "MechanicalSet") tells the copy, paste and drag
// code of itself.
// - Inputs: the features its attributes designate, in attribute order, each once.
// - A drop on a path is allowed when the path leads to a feature of the same part that is neither this
//   feature nor one under it.
// - Its direction: the attributes "DirectionX", "DirectionY" and "DirectionZ" of a form feature, (0, 0,
//   1) when unset; other features have none (E_FAIL).
// - Its copy answer: the integer attribute "CopyAnswer" when set, else 1.
#include "KVOIMechanicalCCP.h"
#include "KVOMfExtension.h"

class KVOMfCCPExt : public KVOIMechanicalCCP, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetInputs(KVOListValKVOBaseUnknown_var& inputs) override;
  int CanBeDroppedOn(KVOPathElement* path) override;
  HRESULT GetDirection(KVOMathVector& direction) override;
  int CanBeCopied() override;
};
