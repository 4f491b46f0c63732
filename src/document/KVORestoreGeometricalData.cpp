/*
 * Runs a feature's own restore, but only for a feature that has both interfaces and still has an
 * owner.
 */
#include "KVORestoreGeometricalData.h"

#include "KVOError.h"
#include "KVOIMfRestore.h"
#include "KVOISpecObject.h"

void RestoreGeometricalData(KVOBaseUnknown* feature) {
  if (!feature || !feature->GetImpl(0)->IsAKindOf("GeometricalData")) return;
  KVOIMfRestore_var restore(feature);
  KVOISpecObject_var spec(feature);
  if (!restore || !spec) return;
  KVOBaseUnknown_var owner;
  owner.Attach(spec->GetOwner());
  // The owner serves as a test only: a feature without one is left unrestored.
  if (!owner) return;
  KVOFlushingErrors([&] { restore->Restore(); });
}
