/*
 * Defines the frame's shared settings pointer and looks up the "Tree" repository.
 */
#include "KVOTreeRepository.h"

#include "KVOSettingRepository.h"

KVOSettingRepository* KVOFrmGenSettings = nullptr;

KVOSettingRepository* KVOTreeRepository::GetTreeRepository() {
  return KVOSettingRepository::GetRepository("Tree");
}
