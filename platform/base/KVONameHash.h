#pragma once
// Hashes names kept as strings so that they are looked up by their C text without building a string.
#include <functional>
#include <string_view>

struct KVONameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>()(name); }
};
