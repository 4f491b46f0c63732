// halvorn: the frame's stand-in. Loads the system's library at run time and shows what it registered.
#include <cstdio>
#include <cstring>

#include "KVOHostSession.h"

namespace {
void PrintHelp() {
  std::printf(
      "usage: halvorn [--help] [--library NAME]\n"
      "  Loads the component library (default KVOHalvorn) from KVO_LIBRARY_PATH or the build's library\n"
      "  folder, lists the classes and interface bindings it registered, unloads it and checks that every\n"
      "  component was released. Exit code 0 on success.\n");
}
}  // namespace

int main(int argc, char** argv) {
  const char* library = "KVOHalvorn";
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      PrintHelp();
      return 0;
    }
    if (!std::strcmp(argv[i], "--library") && i + 1 < argc) {
      library = argv[++i];
      continue;
    }
    std::fprintf(stderr, "halvorn: unknown argument %s (see --help)\n", argv[i]);
    return 2;
  }
  KVOHostSession session(library);
  if (!session.Load()) return 1;
  session.PrintRegistrations();
  return session.Unload() ? 0 : 1;
}
