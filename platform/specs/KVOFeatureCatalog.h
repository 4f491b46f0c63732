#pragma once
// The feature catalogs: the late types features can have, with their inheritance. A catalog is a text
// file of lines "Name" or "Name : Base" ('#' starts a comment); each type becomes a late type of the
// component model, so bindings made for it, or for one of its bases, answer its features.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class KVOMetaClass;

class KVOFeatureCatalog {
 public:
  // Each type of a catalog, with its base or an empty text.
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // Larger catalog files are not read.
  static constexpr std::size_t kMaxBytes = 4u << 20;

  // Reads a catalog; on failure nothing of it is declared and error names the file, line and problem.
  static bool Load(const std::string& path, std::string& error);
  // The types a catalog's text declares, checked against each other and against the types declared
  // so far, without declaring any; on failure error names origin, the line and the problem.
  static bool Check(const std::string& text, const std::string& origin, Entries& entries, std::string& error);
  // Reads "Literals.feat" then "Ostrel.feat" from the resources, once per process.
  static bool LoadStandard(std::string& error);
  // The late type of a catalog (the standard ones are read when needed), or null with error set.
  static KVOMetaClass* FindType(const char* name, std::string* error = nullptr);
  static bool IsKnown(const char* name);
};
