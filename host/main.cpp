// halvorn: the frame's stand-in. Without arguments it loads the system's library at run time and runs a
// session on the built-in sample part; it also lists what the library registered, runs a session script
// or a part report.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "KVOError.h"
#include "KVOGofCheckEngine.h"
#include "KVOHostPartReport.h"
#include "KVOHostScript.h"
#include "KVOHostSession.h"

namespace {
// The session run without arguments: what the library makes of the built-in sample part.
const char* const kSampleSession[] = {
    "create sample",        "report services", "report visu", "report props Pad.1",
    "report props Point.1", "report update",   "idle",        "report delivered",
};

void PrintHelp() {
  std::printf(
      "usage: halvorn [--library NAME] [--registrations]\n"
      "       halvorn [--library NAME] [--check-events BITS] --script FILE|-\n"
      "       halvorn [FILE.KVOPart|FILE.KVOShape] [--save FILE]\n"
      "  Without a file or script: loads the component library (default KVOHalvorn) from KVO_LIBRARY_PATH "
      "or\n"
      "  the build's library folder, runs a session on the built-in sample part (the services' answers,\n"
      "  visualisation parents, graphic properties, an update and what the part delivered at idle),\n"
      "  unloads it and checks that every component was released. Exit code 0 on success.\n"
      "  --registrations: lists the classes and interface bindings the library registered instead.\n"
      "  --check-events: the events the user asks the modeler's check engine to check at, as its bits (2 a\n"
      "  part container made ready, 4 a part document removed), registered before the library loads.\n"
      "  --script: loads the library, runs the script (one action a line; '-' reads standard input) in a "
      "frame\n"
      "  of its own, then unloads it. A bad line is reported with its number and the script goes on; the "
      "exit\n"
      "  code is 1 when any line failed, and when the script cannot be read (a folder, a read error, a "
      "line\n"
      "  longer than %d characters, which ends it).\n"
      "  A document file (or --save alone, on the built-in sample part): prints the part's tree (each line "
      "with\n"
      "  its depth), updates it, prints what the update computed and saves it when --save is given.\n"
      "  Errors go to standard error.\n\n",
      KVOHostScript::kMaxLineLength);
  // printf and std::cout stay in order here because the standard streams are synchronised by
  // default.
  KVOHostSession::PrintScriptHelp(std::cout);
}

// The match is on exact case, so "a.kvopart" is not a document. The strict size test refuses a
// bare ".KVOPart" and keeps the subtraction from wrapping on names shorter than the extension.
bool IsDocumentFile(const std::string& name) {
  for (const char* ext : {".KVOPart", ".KVOShape"})
    if (name.size() > std::strlen(ext) &&
        name.compare(name.size() - std::strlen(ext), std::string::npos, ext) == 0)
      return true;
  return false;
}

// Returns 2 for a command line it cannot accept and 1 when the load, the script or the unload
// fails. The arguments are read in full before any work starts, except that --help ends the run as
// soon as it is reached.
int Run(int argc, char** argv) {
  const char* library = "KVOHalvorn";
  const char* script = nullptr;
  const char* document = nullptr;
  const char* saveTo = nullptr;
  bool registrations = false;
  unsigned checkEvents = 0;
  for (int i = 1; i < argc; ++i) {
    // An option that needs a value but stands last matches none of the tests below and ends as an
    // unknown argument.
    bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      PrintHelp();
      return 0;
    }
    if (!std::strcmp(argv[i], "--library") && hasValue) {
      library = argv[++i];
      continue;
    }
    if (!std::strcmp(argv[i], "--registrations")) {
      registrations = true;
      continue;
    }
    if (!std::strcmp(argv[i], "--check-events") && hasValue) {
      char* end = nullptr;
      const unsigned long bits = std::strtoul(argv[++i], &end, 10);
      // The empty text is tested apart because strtoul reads it as 0 without complaint. 65535
      // passes and 65536 does not; "-1" wraps to the largest unsigned long and is refused by the
      // same range.
      if (!*argv[i] || *end || bits > 0xffff) {
        std::fprintf(stderr, "halvorn: --check-events takes a number from 0 to 65535\n");
        return 2;
      }
      checkEvents = static_cast<unsigned>(bits);
      continue;
    }
    if (!std::strcmp(argv[i], "--script") && hasValue) {
      script = argv[++i];
      continue;
    }
    if (!std::strcmp(argv[i], "--save") && hasValue) {
      saveTo = argv[++i];
      continue;
    }
    // Only one document is taken: a second one falls through to the unknown argument message.
    if (!document && IsDocumentFile(argv[i])) {
      document = argv[i];
      continue;
    }
    std::fprintf(stderr, "halvorn: unknown argument %s (see --help)\n", argv[i]);
    return 2;
  }
  if (registrations && (script || document || saveTo)) {
    std::fprintf(stderr, "halvorn: --registrations runs alone\n");
    return 2;
  }
  if (script && (document || saveTo)) {
    std::fprintf(stderr, "halvorn: --script runs alone; open and save documents from the script\n");
    return 2;
  }
  // The part report returns before a session is made, so neither library nor checkEvents plays a
  // part in it. With --save alone document is null, which stands for the built-in sample part.
  if (document || saveTo) return KVOHostRunPartReport(document, saveTo);

  std::stringstream sample;
  std::ifstream file;
  // in points to one of three sources: the sample lines, standard input or the file. Both streams
  // are declared at this level because RunScript reads through the pointer long after the branches
  // below have ended.
  std::istream* in = &sample;
  if (!script) {
    for (const char* line : kSampleSession) sample << line << "\n";
  } else if (!std::strcmp(script, "-")) {
    in = &std::cin;
  } else {
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code ec;
    // With ec given, a path that cannot be examined gives false instead of throwing; the open
    // below then reports it.
    if (std::filesystem::is_directory(script, ec)) {
      std::fprintf(stderr, "halvorn: the script %s is a folder\n", script);
      return 1;
    }
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "halvorn: cannot read the script %s: %s\n", script, std::strerror(errno));
      return 1;
    }
    in = &file;
  }

  // Has to stay ahead of Load, so that the events are known when the library comes in. Without the
  // option this passes 0.
  KVOGofCheckEngine::SetRegisteredEvents(checkEvents);
  KVOHostSession session(library);
  if (!session.Load()) return 1;
  if (registrations) {
    session.PrintRegistrations();
    // No script runs in this mode, so the unload alone decides the exit code.
    return session.Unload() ? 0 : 1;
  }
  int failed = session.RunScript(*in, std::cout, std::cerr);
  if (failed) std::fprintf(stderr, "halvorn: %d line(s) of the script failed\n", failed);
  // Unloads in a statement of its own: written inside the condition below, it would be skipped
  // whenever a line had failed.
  bool unloaded = session.Unload();
  return failed || !unloaded ? 1 : 0;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (...) {
    // The description is taken from the exception in flight, so the call has to stay inside this
    // handler. Whatever was thrown ends as one line on standard error and exit code 1.
    std::string error;
    KVODescribeCurrentException(error);
    std::fprintf(stderr, "halvorn: %s\n", error.c_str());
    return 1;
  }
}
