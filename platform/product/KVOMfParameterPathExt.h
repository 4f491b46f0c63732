#pragma once
// The path of a parameter held in a model tree ("MFparameter" with a father): its fathers from the
// root down to it, whatever the context. A parameter outside any tree builds no path.
#include "KVOIBuildPath.h"
#include "KVOMfExtension.h"

class KVOMfParameterPathExt : public KVOIBuildPath, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT ExtractPathElement(KVOPathElement* context, KVOPathElement** path) override;
};
