#pragma once
// Collects the trace lines written while it lives, with the traces named switched on (none for "").
#include <string>
#include <vector>

#include "KVOEnv.h"
#include "KVOTrace.h"

struct KVOTestTraceLines {
  explicit KVOTestTraceLines(const char* traces)
      : previous(KVOTrace::SetSink([this](const std::string& l) { lines.push_back(l); })) {
    KVOSetEnvOverride("KVO_TRACE", traces);
  }
  ~KVOTestTraceLines() {
    KVOTrace::SetSink(previous);
    KVORemoveEnvOverride("KVO_TRACE");
  }
  KVOTestTraceLines(const KVOTestTraceLines&) = delete;
  KVOTestTraceLines& operator=(const KVOTestTraceLines&) = delete;
  std::vector<std::string> lines;
  KVOTrace::Sink previous;
};
