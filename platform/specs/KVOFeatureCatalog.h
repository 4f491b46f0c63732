#pragma once
// The feature catalogs: the late types features can have, with their inheritance. A catalog is a text
// file of lines "Name" or "Name : Base" ('#' starts a comment); each type becomes a late type of the
// component model, so bindings made for it, or for one of its bases, answer its features.
#include <string>

class KVOMetaClass;

class KVOFeatureCatalog {
 public:
  // Reads a catalog; on failure nothing of it is declared and error names the file, line and problem.
  static bool Load(const std::string& path, std::string& error);
  // Reads "Literals.feat" then "Ostrel.feat" from the resources, once per process.
  static bool LoadStandard(std::string& error);
  // The late type of a catalog (the standard ones are read when needed), or null with error set.
  static KVOMetaClass* FindType(const char* name, std::string* error = nullptr);
  static bool IsKnown(const char* name);
};
