#pragma once
// An internal error raised at a known place of the source.
#include <string>

#include "KVOInternalError.h"

class KVOMfErrInternalError : public KVOInternalError {
  KVO_DECLARE_CLASS
 public:
  KVOMfErrInternalError(const char* text, const char* file, int line);

  const char* GetSourceFile() const { return _file.c_str(); }
  int GetSourceLine() const { return _line; }

 protected:
  ~KVOMfErrInternalError() override = default;

 private:
  std::string _file;
  int _line = 0;
};

#define KVO_RAISE_INTERNAL(text) throw new KVOMfErrInternalError((text), __FILE__, __LINE__)
