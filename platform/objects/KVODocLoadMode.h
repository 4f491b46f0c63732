#pragma once
// A document's load mode. The stand-in always loads a document whole, so a document starts in the
// edit mode; a switch is recorded and answered.
#include "KVOILoadMode.h"

class KVODocLoadMode : public KVOILoadMode {
  KVO_DECLARE_CLASS
 public:
  KVODocLoadMode();
  HRESULT ChangeMode(const char* mode, int flag) override;
  const char* GetMode() override { return _mode; }
  int IsEditable() override;

 private:
  const char* _mode;
};
