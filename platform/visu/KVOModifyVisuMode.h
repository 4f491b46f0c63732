#pragma once
// The object changes visualisation mode: 2 removes it at its old path, 1 adds it at its new one.
#include "KVOModify.h"
#include "KVOPathElement.h"

class KVOModifyVisuMode : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOModifyVisuMode* Clone() const override { return new KVOModifyVisuMode(*this); }
  KVOModifyVisuMode(KVOBaseUnknown* object, const IID& iid, int visuModeType, KVOPathElement* path)
      : KVOModify(object, iid), _visuModeType(visuModeType) {
    if (path) _path = *path;
  }
  int GetVisuModeType() const { return _visuModeType; }
  const KVOPathElement& GetPathElement() const { return _path; }

 private:
  int _visuModeType;
  KVOPathElement _path;
};
