#pragma once
// The feature modeler's process-wide visualisation switches. Events mode 4 asks the notifiers to send
// nothing but deletions; bits 2 and 4 ask the part's model events the same.
class KVOMfVisuModes {
 public:
  static int GetVisuEventsMode() { return _eventsMode; }
  static void SetVisuEventsMode(int mode) { _eventsMode = mode; }
  static int CheckForDuplicates() { return _checkForDuplicates; }
  static void SetCheckForDuplicates(int on) { _checkForDuplicates = on; }

 private:
  static inline int _eventsMode = 0;
  static inline int _checkForDuplicates = 0;
};
