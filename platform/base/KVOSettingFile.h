#pragma once
// The text of a settings file: a line "key=type:value" per value, the type int, bool (true or false)
// or string (with \\, \n and \r escapes); a line starting with '#' is a comment. A bad line is skipped
// (and traced); a key given twice keeps its last value.
#include <cstddef>
#include <map>
#include <string>
#include <variant>

class KVOSettingFile {
 public:
  using Value = std::variant<int, bool, std::string>;
  using Values = std::map<std::string, Value>;
  // Larger settings files are not read.
  static constexpr std::size_t kMaxBytes = 16u << 20;

  // Adds the values of text to values; origin names the text in traces.
  static void Parse(const std::string& text, const std::string& origin, Values& values);
  // The text Parse reads back as values, under a comment naming the repository.
  static std::string Format(const std::string& name, const Values& values);
};
