#pragma once
// The envelope of the part in the default 3D view, with the part letter; lacks the choice of the
// cached-rep letter for a broken part.
#include "KVOWoxVisu.h"

class KVO_EXPORT KVOWoxPartVisu : public KVOWoxVisu {
  KVO_DECLARE_CLASS
 public:
  KVOWoxPartVisu(const IID& visuIID, const KVOUnicodeString& viewName);
  KVOWoxPartVisu();
  ~KVOWoxPartVisu() override = default;
  static KVOBaseUnknown* CreateItself();
};
