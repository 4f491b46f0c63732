#pragma once
// The envelope of the part in the unfolded view, with the letter its broken-part state chooses.
#include "KVOWoxPartVisuAbstract.h"

class KVO_EXPORT KVOWoxUnfoldedPartVisu : public KVOWoxPartVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOWoxUnfoldedPartVisu(const IID& visuIID, const KVOUnicodeString& viewName);
  KVOWoxUnfoldedPartVisu();
  ~KVOWoxUnfoldedPartVisu() override = default;
  static KVOBaseUnknown* CreateItself();
};
