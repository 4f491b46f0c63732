#pragma once
// One followed show attribute: the object's vis properties and the show they held when recorded.
#include "KVOIVisProperties.h"

class KVO_EXPORT KVOWoxVisPropFollowed : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  explicit KVOWoxVisPropFollowed(const KVOIVisProperties_var& properties);
  ~KVOWoxVisPropFollowed() override = default;

  const KVOIVisProperties_var& GetProperties() const { return _properties; }
  int GetRecordedShow() const { return _show; }
  // The show attribute now; 0 when it cannot be read.
  int ReadShow() const;

 private:
  KVOIVisProperties_var _properties;
  int _show = 0;
};
