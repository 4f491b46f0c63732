#pragma once
// The access rights of the session on a document, kept with the document for the session only: its
// restriction, and its rights by name.
#include <map>
#include <string>

#include "KVOIObjectRightsInSession.h"
#include "KVOIObjectRightsRuntime.h"

class KVODocObjectRights : public KVOIObjectRightsRuntime, public KVOIObjectRightsInSession {
  KVO_DECLARE_CLASS
 public:
  HRESULT QueryAccess(int& allowed, int mode) override;
  HRESULT SetRestricted(int restricted) override;
  HRESULT QueryRights(int& flag, int mode) override;
  HRESULT SetRight(int right, const char* name) override;

 private:
  bool _restricted = false;
  std::map<std::string, int> _rights;  // only those of a value other than 0
};
