#pragma once
// The update errors of every document: its features that keep the error of their last update.
#include "KVOIGofUpdateErrorManager.h"

class KVOSpecContainer;

class KVODocUpdateErrors : public KVOIGofUpdateErrorManager {
  KVO_DECLARE_CLASS
 public:
  HRESULT ListFeaturesInError(KVOListValKVOBaseUnknown_var& features) override;
  HRESULT ResetErrors() override;

 private:
  KVOSpecContainer* Features() const;
};
