#pragma once
// The feature modeler's copy-and-paste trace: lines gathered in a stream are written at once. It counts
// the streams handed to it, so that a caller can be seen to build no text while the trace is off.
#include <sstream>

#include "KVOTrace.h"

class MfCcpTrace : public KVOTrace {
 public:
  explicit MfCcpTrace(const char* name) : KVOTrace(name) {}
  // Writes what the stream holds when the trace is active, and empties the stream either way.
  void DumpNow(std::ostringstream& stream) const;
  int GetDumpCount() const { return _dumps; }

 private:
  mutable int _dumps = 0;
};
