/*
 * Scans the features of a container and collects those whose alias equals the name exactly.
 * Duplicates are all kept, and a miss gives an empty list, not null.
 */
#include "InstanceByName.h"

#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVOListValKVOBaseUnknown_var* InstanceByName(const char* name, KVOBaseUnknown* container) {
  auto* found = new KVOListValKVOBaseUnknown_var;
  auto* features = container ? dynamic_cast<KVOSpecContainer*>(container->GetImpl(0)) : nullptr;
  if (!name || !features) return found;
  for (KVOSpecFeature* f : features->AllFeatures())
    if (f->GetAlias().str() == name) found->Append(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f)));
  return found;
}
