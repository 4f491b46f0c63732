#pragma once
// What a stop point of the update answers: its comment, the string attribute "Comment".
#include "KVOIStopUpdateFeature.h"
#include "KVOMfExtension.h"

class KVOMfStopUpdateExt : public KVOIStopUpdateFeature, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetComment(KVOUnicodeString& comment) override;
};
