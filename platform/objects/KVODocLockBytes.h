#pragma once
// The backing store of a document: the file it is bound to.
#include <string>

#include "KVOBaseUnknown.h"

class KVODocLockBytes : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  explicit KVODocLockBytes(std::string file) : _file(std::move(file)) {}

  const std::string& GetFile() const { return _file; }

 private:
  std::string _file;
};
