/*
 * Keeps one main recorder: the first constructed takes the slot, and its destruction empties it.
 */
#include "KVORecord.h"

namespace {
KVORecord*& Main() {
  static KVORecord* main = nullptr;
  return main;
}
}  // namespace

KVORecord::KVORecord() {
  if (!Main()) Main() = this;
}

KVORecord::~KVORecord() {
  if (Main() == this) Main() = nullptr;
}

KVORecord* KVORecord::GetMain() {
  return Main();
}
