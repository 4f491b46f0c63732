#pragma once
// The journal of the session (macro recording). A caller asks for a record, fills it and inserts it; while
// no log is active no record is made, so journaling costs a null test.
#include <vector>

#include "KVOExecLogRecord.h"

class KVOIExecLogEnv {
 public:
  // A new record for the caller to fill, or null when no log is active.
  static KVOExecLogRecord* QueryActiveLog2();
  // Takes ownership; appended in order while the log is active, dropped otherwise.
  static void InsertLogItem(KVOExecLogRecord* record);

  static void StartLog();
  // Stops recording; the records stay until ClearLog.
  static void StopLog();
  static bool IsActive();

  // In insertion order; the records live until ClearLog.
  static std::vector<const KVOExecLogRecord*> Records();
  // Deletes the records, releasing the objects they hold.
  static void ClearLog();
};
