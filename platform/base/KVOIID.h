/*
 * Gives the identifier its parser, comparison and hash. The same parser serves literals and the
 * runtime text that KVOParseIID has already checked. At run time comparison and hashing both read
 * the object as two 8-byte words, so equal identifiers hash alike.
 */
#pragma once
// Interface identifiers: 16 bytes, built at compile time from their registry text.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

struct IID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};

  // Accepts "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; a malformed text fails the constant evaluation.
  static constexpr IID FromText(const char* text) {
    IID id;
    int pos = 0;
    if (text[pos] == '{') ++pos;
    // Reads digits at the shared position and moves it on, so the calls below must follow the
    // order of the text. For "1F", v becomes 1, then 1 * 16 + 15 = 31.
    auto hex = [&](int digits) {
      std::uint32_t v = 0;
      for (int i = 0; i < digits; ++i) {
        char c = text[pos++];
        std::uint32_t d = (c >= '0' && c <= '9')   ? std::uint32_t(c - '0')
                          : (c >= 'a' && c <= 'f') ? std::uint32_t(c - 'a' + 10)
                          : (c >= 'A' && c <= 'F') ? std::uint32_t(c - 'A' + 10)
                                                   : throw "bad hex digit in IID";
        v = (v << 4) | d;
      }
      return v;
    };
    auto dash = [&] {
      if (text[pos++] != '-') throw "missing dash in IID";
    };
    id.Data1 = hex(8);
    dash();
    id.Data2 = static_cast<std::uint16_t>(hex(4));
    dash();
    id.Data3 = static_cast<std::uint16_t>(hex(4));
    dash();
    id.Data4[0] = static_cast<std::uint8_t>(hex(2));
    id.Data4[1] = static_cast<std::uint8_t>(hex(2));
    dash();
    for (int i = 2; i < 8; ++i) id.Data4[i] = static_cast<std::uint8_t>(hex(2));
    return id;
  }

  std::string ToText() const;
};

// The fields take 4 + 2 + 2 + 8 bytes, so no padding with undefined content gets into the raw
// copies below.
static_assert(sizeof(IID) == 16, "an identifier is two words");

constexpr bool operator==(const IID& a, const IID& b) {
  // memcpy cannot run in a constant evaluation, which takes the field by field comparison further
  // down instead.
  if (!std::is_constant_evaluated()) {
    // Every query compares identifiers, mostly unequal ones: word by word.
    std::uint64_t x[2], y[2];
    std::memcpy(x, &a, sizeof x);
    std::memcpy(y, &b, sizeof y);
    return x[0] == y[0] && x[1] == y[1];
  }
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (int i = 0; i < 8; ++i)
    if (a.Data4[i] != b.Data4[i]) return false;
  return true;
}
constexpr bool operator!=(const IID& a, const IID& b) {
  return !(a == b);
}

struct KVOIIDHash {
  std::size_t operator()(const IID& id) const noexcept {
    std::uint64_t lo = 0, hi = 0;
    std::memcpy(&lo, &id, 8);
    std::memcpy(&hi, reinterpret_cast<const char*>(&id) + 8, 8);
    // The multiplication wraps modulo 2^64 and comes before the XOR; a plain XOR would give zero
    // for any two equal halves.
    return std::hash<std::uint64_t>()(lo * 0x9E3779B97F4A7C15ull ^ hi);
  }
};

// Parses a runtime text (dictionary files); false when malformed.
bool KVOParseIID(const std::string& text, IID& out);
