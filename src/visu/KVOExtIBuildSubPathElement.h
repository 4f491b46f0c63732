#pragma once
// The base through which other libraries offer sub-paths of picked elements: none is offered here.
#include "KVOBaseUnknown.h"
#include "KVOInterface.h"

class KVOPathElement;
class KVOPickPath;

class KVO_EXPORT KVOExtIBuildSubPathElement : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOExtIBuildSubPathElement();
  ~KVOExtIBuildSubPathElement() override;
  static KVOBaseUnknown* CreateItself();
  // E_FAIL: not offered, unless a derived class builds one.
  virtual HRESULT BuildSubPathElement(const KVOPickPath& pick, KVOPathElement& path, KVOPathElement& subPath,
                                      int mode);
};
