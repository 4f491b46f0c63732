#pragma once
// A notification about objects of a model: its path lists them, in the order they were given.
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVONotification.h"

class KVOSpecNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  explicit KVOSpecNotification(KVOListValKVOBaseUnknown_var path) : _path(std::move(path)) {}
  ~KVOSpecNotification() override = default;
  const KVOListValKVOBaseUnknown_var& GetPath() const { return _path; }

 private:
  KVOListValKVOBaseUnknown_var _path;
};
