#pragma once
// Named developer traces, switched on by KVO_TRACE: a comma-separated list of names, or "all".
// The variable is read at each call, so an override set by a test applies to traces made before it.
#include <functional>
#include <string>

class KVOTrace {
 public:
  using Sink = std::function<void(const std::string&)>;

  explicit KVOTrace(const char* name);

  const char* GetName() const { return _name.c_str(); }
  bool IsActive() const;
  // Writes "<name>: <text>" and a newline when the text has none, when active.
  void Print(const char* format, ...) const __attribute__((format(printf, 2, 3)));
  // Writes the text as it is, without the name or a newline, when active: a line built in pieces.
  void Write(const std::string& text) const;

  // Every trace line goes to the sink instead of stderr; an empty sink restores stderr. Returns the
  // previous sink.
  static Sink SetSink(Sink sink);

 private:
  static void Emit(const std::string& text);
  std::string _name;
};
