/*
 * Reads the main recorder's replay flag, allowing for none existing.
 */
#include "KVOScriptIsReplaying.h"

#include "KVORecord.h"

int KVOScriptIsReplaying() {
  KVORecord* record = KVORecord::GetMain();
  return record ? record->IsReplay() : 0;
}
