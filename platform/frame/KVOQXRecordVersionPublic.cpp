/*
 * Compares the journal's version with a required minimum, only during capture or replay.
 */
#include "KVOQXRecordVersionPublic.h"

#include "KVORecord.h"

bool KVOQXRecordVersionPublic::IsNormalOrRecordGE(int version) {
  KVORecord* record = KVORecord::GetMain();
  if (!record || (!record->IsCapture() && !record->IsReplay())) return true;
  return record->GetVersion() >= version;
}
