#pragma once
// The script's actions on copy, paste and drags in the current editor: copy the selection, paste it
// under a path, and run a drag that starts on a path, passes over paths (printing the effect the drop
// target gives each), then drops or is cancelled.
#include <functional>
#include <iosfwd>
#include <string>

class KVOBaseUnknown;
class KVOFrmEditor;
class KVOHostScript;
class KVOPathElement;

class KVOHostCCPActions {
 public:
  // A path from its names (a new path with one reference), or null with the reason.
  using Resolve = std::function<KVOPathElement*(const std::string& names, std::string& error)>;
  // The names of a path's elements, as a script gives them.
  using Text = std::function<std::string(KVOBaseUnknown* path)>;

  // On the editor that current gives when an action runs (null when none is open).
  static void Add(KVOHostScript& script, std::ostream& out, std::function<KVOFrmEditor*()> current,
                  Resolve resolve, Text text);
};
