/*
 * Reads the main recorder's capture flag, or 0 without a recorder.
 */
#include "KVOScriptIsRecording.h"

#include "KVORecord.h"

int KVOScriptIsRecording() {
  KVORecord* record = KVORecord::GetMain();
  return record ? record->IsCapture() : 0;
}
