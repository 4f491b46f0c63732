#pragma once
// A switch of the environment read once (KVOGetEnvOnce), as the program keeps its process-wide
// switches: it answers what the variable was at its first ask, and again after each reset of the cache,
// without a look-up on every ask.

class KVOEnvSwitch {
 public:
  explicit constexpr KVOEnvSwitch(const char* name) : _name(name) {}

  // Any value sets it, an empty one too.
  bool IsSet() { return Value() != nullptr; }
  // The text, valid for the process, or null when undefined.
  const char* Value();
  const char* GetName() const { return _name; }

 private:
  const char* _name;
  unsigned _generation = 0;  // 0: not read yet
  const char* _value = nullptr;
};
