#pragma once
// The envelope of the part in the default 3D view, with the letter its broken-part state chooses.
#include "KVOWoxPartVisuAbstract.h"

class KVO_EXPORT KVOWoxPartVisu : public KVOWoxPartVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOWoxPartVisu(const IID& visuIID, const KVOUnicodeString& viewName);
  KVOWoxPartVisu();
  ~KVOWoxPartVisu() override = default;
  static KVOBaseUnknown* CreateItself();
};
