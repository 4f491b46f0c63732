#pragma once
// The access rights of the session on a document, kept with the document for the session only.
#include "KVOIObjectRightsRuntime.h"

class KVODocObjectRights : public KVOIObjectRightsRuntime {
  KVO_DECLARE_CLASS
 public:
  HRESULT QueryAccess(int& allowed, int mode) override;
  HRESULT SetRestricted(int restricted) override;

 private:
  bool _restricted = false;
};
