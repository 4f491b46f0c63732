#pragma once
// The script's actions on the update of a part: what computing a feature does (succeed, fail with a
// diagnosis and sick features, throw another error, meet a cycle, take long), at which poll of the
// geometry's interrupt function (or question of a progress task's dialog) the user stops it, and the
// update itself, which prints each feature it recomputed and what it threw.
#include <functional>
#include <iosfwd>

class KVODocument;
class KVOHostScript;

class KVOHostUpdateActions {
 public:
  // On the document that current gives when an action runs (null when none is open).
  static void Add(KVOHostScript& script, std::ostream& out, std::function<KVODocument*()> current);

 private:
  // The geometry asks it at each poll of a long compute: stop at the poll set by "interrupt".
  static signed char Interrupt(int poll, int polls);
  static inline int _interruptAt = 0;  // 0: never
  static inline int _polls = 0;        // polls of the running update
};
