/*
 * Turns identifiers into braced uppercase text and back, checking runtime text before the
 * compile-time parser reads it.
 */
#include "KVOIID.h"

#include <cstdio>

std::string IID::ToText() const {
  // Two braces, 32 digits, four dashes and the terminating null take 39 bytes.
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", Data1, Data2, Data3,
                Data4[0], Data4[1], Data4[2], Data4[3], Data4[4], Data4[5], Data4[6], Data4[7]);
  return buf;
}

bool KVOParseIID(const std::string& text, IID& out) {
  std::string t = text;
  if (t.size() == 38 && t.front() == '{' && t.back() == '}') t = t.substr(1, 36);
  if (t.size() != 36) return false;
  // Checked in full first, since FromText throws on a bad character; out is untouched on failure.
  for (std::size_t i = 0; i < t.size(); ++i) {
    bool dashPos = (i == 8 || i == 13 || i == 18 || i == 23);
    char c = t[i];
    bool isHex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (dashPos ? c != '-' : !isHex) return false;
  }
  out = IID::FromText(t.c_str());
  return true;
}
