#pragma once
// What a document hears after a paste into it (KVODocEvents::PasteEvent): the objects the paste made,
// in the order it made them, and its status: 0 when all it pasted came from the same document (a
// drop or a paste inside it), 1 when something came from another.
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVONotification.h"

class KVOCCPNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  KVOCCPNotification(KVOListValKVOBaseUnknown_var pasted, int status)
      : _pasted(std::move(pasted)), _status(status) {}
  ~KVOCCPNotification() override = default;
  const KVOListValKVOBaseUnknown_var& GivePath() const { return _pasted; }
  int GetStatus() const { return _status; }

 private:
  KVOListValKVOBaseUnknown_var _pasted;
  int _status;
};
