/*
 * Turns settings text into typed values and back. Parse takes one line at a time and lets the type
 * word between '=' and ':' choose how the rest is read; Format writes the same shape in key order.
 * Escape and Unescape undo each other, which keeps a string with line breaks on a single line.
 */
#include "KVOSettingFile.h"

#include <charconv>
#include <sstream>

#include "KVOTrace.h"

namespace {
const KVOTrace trace("Settings");

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

bool Unescape(const std::string& text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A backslash at the very end escapes nothing, so the text is refused. The caller must then
    // ignore out, which may hold the part already read.
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}
}  // namespace

void KVOSettingFile::Parse(const std::string& text, const std::string& origin, Values& values) {
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // std::getline removes only the '\n', so a file with CRLF line ends still carries the '\r'
    // here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::size_t eq = line.find('=');
    // The colon is sought after the first '=', so the key may hold colons and the value either
    // sign: "a:b=string:x=y:z" gives key "a:b", type "string" and raw text "x=y:z".
    std::size_t colon = eq == std::string::npos ? eq : line.find(':', eq + 1);
    bool good = eq != std::string::npos && eq > 0 && colon != std::string::npos;
    if (good) {
      std::string key = line.substr(0, eq), type = line.substr(eq + 1, colon - eq - 1);
      std::string raw = line.substr(colon + 1);
      if (type == "int") {
        int v = 0;
        auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
        // The number must use up the whole text: "12x" stops at the 'x' and is refused, and so is
        // a number too large for an int.
        good = ec == std::errc() && end == raw.data() + raw.size() && !raw.empty();
        if (good) values[key] = Value(v);
      } else if (type == "bool") {
        good = raw == "true" || raw == "false";
        if (good) values[key] = Value(raw == "true");
      } else if (type == "string") {
        std::string v;
        good = Unescape(raw, v);
        if (good) values[key] = Value(std::move(v));
      } else {
        good = false;
      }
    }
    if (!good) trace.Print("%s:%d: line skipped", origin.c_str(), number);
  }
}

std::string KVOSettingFile::Format(const std::string& name, const Values& values) {
  std::ostringstream text;
  text << "# " << name << " settings\n";
  for (const auto& [key, value] : values) {
    text << key << '=';
    if (const int* i = std::get_if<int>(&value)) {
      text << "int:" << *i;
    } else if (const bool* b = std::get_if<bool>(&value)) {
      text << "bool:" << (*b ? "true" : "false");
    } else {
      text << "string:" << Escape(std::get<std::string>(value));
    }
    text << '\n';
  }
  return text.str();
}
