/*
 * Filters developer traces by name and sends them to one process-wide output. Print formats a line
 * and Write takes finished text; both ask IsActive first, which looks the name up in KVO_TRACE,
 * and then pass the text to Emit. Emit and SetSink share the sink under a lock.
 */
#include "KVOTrace.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "KVOEnv.h"

namespace {
struct Output {
  std::mutex lock;
  KVOTrace::Sink sink;
};

Output& TheOutput() {
  // Never deleted, so traces made during static destruction still find the lock and sink.
  static auto* output = new Output;
  return *output;
}

bool Listed(const std::string& list, const std::string& name) {
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    std::size_t b = start, e = comma;
    while (b < e && (list[b] == ' ' || list[b] == '\t')) ++b;
    while (e > b && (list[e - 1] == ' ' || list[e - 1] == '\t')) --e;
    std::string entry = list.substr(b, e - b);
    // Blank entries are skipped, so a list such as "a,,b" does not switch on a trace with an empty
    // name; "all" does.
    if (entry == "all" || (!entry.empty() && entry == name)) return true;
    start = comma + 1;
  }
  return false;
}
}  // namespace

KVOTrace::KVOTrace(const char* name) : _name(name ? name : "") {}

bool KVOTrace::IsActive() const {
  const char* list = KVOGetEnv("KVO_TRACE");
  return list && Listed(list, _name);
}

void KVOTrace::Print(const char* format, ...) const {
  if (!format || !IsActive()) return;
  va_list args;
  va_start(args, format);
  // The measuring call consumes its argument list, so it gets a copy and args stays fresh for the
  // real formatting.
  va_list copy;
  va_copy(copy, args);
  int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (size > 0) {
    // One extra char leaves room for the terminator, cut off afterwards: 5 characters need a
    // buffer of 6.
    text.resize(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(size));
  }
  va_end(args);

  std::string line = _name + ": " + text;
  // The ": " separator keeps line from being empty, so back() is valid even without name or text.
  if (line.back() != '\n') line += '\n';
  Emit(line);
}

void KVOTrace::Write(const std::string& text) const {
  if (!text.empty() && IsActive()) Emit(text);
}

void KVOTrace::Emit(const std::string& line) {
  KVOTrace::Sink sink;
  {
    // Called unlocked, so a sink that traces does not deadlock.
    Output& out = TheOutput();
    std::lock_guard<std::mutex> guard(out.lock);
    // Because the sink is copied, a line already under way can still reach the old sink after
    // SetSink returns.
    sink = out.sink;
  }
  if (sink) {
    sink(line);
  } else {
    std::fputs(line.c_str(), stderr);
  }
}

KVOTrace::Sink KVOTrace::SetSink(Sink sink) {
  Output& out = TheOutput();
  std::lock_guard<std::mutex> guard(out.lock);
  Sink previous = std::move(out.sink);
  out.sink = std::move(sink);
  return previous;
}
