#pragma once
// The envelope of the part container in the default 3D view: it always shows the part's cached rep.
#include "KVOWoxVisu.h"

class KVO_EXPORT KVOWoxPrtContVisu : public KVOWoxVisu {
  KVO_DECLARE_CLASS
 public:
  KVOWoxPrtContVisu(const IID& visuIID, const KVOUnicodeString& viewName);
  KVOWoxPrtContVisu();
  ~KVOWoxPrtContVisu() override = default;
  static KVOBaseUnknown* CreateItself();
};
