#pragma once
// A body's main solid, one per view: entry n of the list is the solid of view number n.
#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOUnicodeString.h"

class KVOESolidToolVisu : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOESolidToolVisu();
  ~KVOESolidToolVisu() override;

  // The view MfUnsetView stands for the view the current window shows for the body; a view with no
  // number neither reads nor stores anything.
  void GetMainSolid(KVOBaseUnknown_var& solid, const KVOUnicodeString& view);
  void SetMainSolid(const KVOBaseUnknown_var& solid, const KVOUnicodeString& view);

 private:
  // The view number, or 0 when the view has none.
  int ViewNumber(const KVOUnicodeString& view);

  KVOListValKVOBaseUnknown_var _solids;
};
