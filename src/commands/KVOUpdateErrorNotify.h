#pragma once
// The blocking notice of an update error: the chain of names of the first feature in error, then its
// diagnosis. It shows, blocks and asks for its own end inside its constructor: callers make it with
// new and never delete it.
#include "KVODlgNotify.h"
#include "KVOHandle.h"
#include "KVOInterface.h"

class KVOUpdateUI;

class KVO_EXPORT KVOUpdateErrorNotify : public KVODlgNotify {
  KVO_DECLARE_CLASS
 public:
  explicit KVOUpdateErrorNotify(KVOUpdateUI* driver);
  ~KVOUpdateErrorNotify() override;

 private:
  KVOBaseUnknown_var _firstFeature;
  KVOBaseUnknown_var _comparison;
};
