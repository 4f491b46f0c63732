/*
 * Keeps four process-wide integers in file-local storage and gives a static reader and writer for
 * each. They start at 0, and a writer stores its argument unchanged, so a reader may get a
 * non-zero value other than 1.
 */
#include "KVOGofLevelManager.h"

namespace {
int connectionWithFather = 0;
int reorderPosition = 0;
int reorderInDragAndDrop = 0;
int partR201 = 0;
}  // namespace

int KVOGofLevelManager::GOF_CONNECTION_WITH_FATHER() {
  return connectionWithFather;
}
void KVOGofLevelManager::SetConnectionWithFather(int on) {
  connectionWithFather = on;
}
int KVOGofLevelManager::GOF_REORDER_POSITION() {
  return reorderPosition;
}
void KVOGofLevelManager::SetReorderPosition(int on) {
  reorderPosition = on;
}
int KVOGofLevelManager::USE_REORDER_IN_DRAG_AND_DROP() {
  return reorderInDragAndDrop;
}
void KVOGofLevelManager::SetReorderInDragAndDrop(int on) {
  reorderInDragAndDrop = on;
}
int KVOGofLevelManager::PART_R201() {
  return partR201;
}
void KVOGofLevelManager::SetPartR201(int on) {
  partR201 = on;
}
