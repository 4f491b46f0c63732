#pragma once
// What the body-visualisation container ("KVOSeeBodyCont") answers; it lives with the container.
#include "KVOBaseUnknown.h"
#include "KVOIVisuBodyContainer.h"

class KVOMfVisuBodyContExt : public KVOIVisuBodyContainer {
  KVO_DECLARE_CLASS
 public:
  HRESULT PrepareForSave(int mode) override {
    _saveMode = mode;
    return S_OK;
  }
  int GetSaveMode() override { return _saveMode; }

 private:
  int _saveMode = 0;
};
