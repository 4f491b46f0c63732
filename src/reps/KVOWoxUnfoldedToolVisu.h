#pragma once
// The envelope of bodies in the unfolded view, with a body letter.
#include "KVOWoxToolVisuAbstract.h"

class KVO_EXPORT KVOWoxUnfoldedToolVisu : public KVOWoxToolVisuAbstract {
  KVO_DECLARE_CLASS
 public:
  KVOWoxUnfoldedToolVisu(const IID& visuIID, const KVOUnicodeString& viewName);
  KVOWoxUnfoldedToolVisu();
  ~KVOWoxUnfoldedToolVisu() override = default;
  static KVOBaseUnknown* CreateItself();
};
