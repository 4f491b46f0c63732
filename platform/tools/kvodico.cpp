// Writes the dictionary file of a component library: the (type, interface) pairs it binds, so that
// the platform loads the library the first time one of them is queried.
//   kvodico path/to/libName.so     writes path/to/Name.dico
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "KVODictionary.h"
#include "KVOLibraryManager.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvodico path/to/libName.so\n");
    return 2;
  }
  std::string path = argv[1];
  std::vector<const KVOBinding*> before = KVODictionary::AllBindings();
  if (!KVOLibraryManager::LoadPath(path)) {
    std::fprintf(stderr, "kvodico: %s\n", KVOLibraryManager::LastError().c_str());
    return 1;
  }
  std::string name = KVOLibraryManager::NameOfPath(path);
  std::set<std::string> lines;
  for (const KVOBinding* b : KVODictionary::AllBindings()) {
    if (std::find(before.begin(), before.end(), b) != before.end()) continue;
    for (const std::string& type : KVODictionary::TargetsOf(*b))
      lines.insert(type + " " + b->interfaceName + " " + b->iid->ToText() + " " + name);
  }
  std::filesystem::path out = std::filesystem::path(path).parent_path() / (name + ".dico");
  std::ofstream file(out);
  for (const std::string& line : lines) file << line << "\n";
  KVOLibraryManager::Unload(name.c_str());
  if (!file) {
    std::fprintf(stderr, "kvodico: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
