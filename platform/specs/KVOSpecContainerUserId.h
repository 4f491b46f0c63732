#pragma once
// The identifier a user gave a feature container, kept with the container for the session.
#include "KVOIUserId.h"

class KVOSpecContainerUserId : public KVOIUserId {
  KVO_DECLARE_CLASS
 public:
  KVOUnicodeString GetUserId() override { return _userId; }
  HRESULT SetUserId(const KVOUnicodeString& userId) override;

 private:
  KVOUnicodeString _userId;
};
