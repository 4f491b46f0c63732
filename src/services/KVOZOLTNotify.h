#pragma once
// The program's blocking message box: a caught error or an information text, shown on the main
// window. It shows itself when made and then asks for its own end: users make it with new and never
// delete it.
#include "KVODlgNotify.h"
#include "KVOInterface.h"

class KVOError;

class KVO_EXPORT KVOZOLTNotify : public KVODlgNotify {
  KVO_DECLARE_CLASS
 public:
  // The error's message (empty for null) under the catalog's error title.
  explicit KVOZOLTNotify(KVOError* error);
  // The style's bits are added to those of a modal box with OK.
  KVOZOLTNotify(KVOUnicodeString text, KVOUnicodeString title, unsigned int style);
  ~KVOZOLTNotify() override;
};
