#include "KVOGroupSelectionSetVisuEndOfPath.h"

#include "KVOSelectionSetPath.h"

void KVOGroupSelectionSetVisuEndOfPath(KVOListPtrKVOSelectionSetPath* paths, unsigned char) {
  // Least form: a path that reaches something is kept valid as it is; absorbed features and moved
  // sub-elements are not followed, and nothing is taken out of the list.
  if (!paths) return;
  for (int i = 1; i <= paths->Size(); ++i)
    if (KVOSelectionSetPath* path = (*paths)[i]) path->SetValidity(path->IsNull() ? 0 : 1);
}
