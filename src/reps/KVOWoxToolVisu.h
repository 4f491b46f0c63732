#pragma once
// The envelope of bodies and sets in the default 3D view, with a body letter.
#include "KVOWoxToolVisuAbstract.h"

class KVO_EXPORT KVOWoxToolVisu : public KVOWoxToolVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOWoxToolVisu(const IID& visuIID, const KVOUnicodeString& viewName);
  KVOWoxToolVisu();
  ~KVOWoxToolVisu() override = default;
  static KVOBaseUnknown* CreateItself();
};
