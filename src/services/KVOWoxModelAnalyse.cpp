/*
 * Holds the implementation of the object given, or null, and answers by querying it: one question
 * climbs the fathers, the other asks the 3D behaviour.
 */
#include "KVOWoxModelAnalyse.h"

#include "KVOIFederate.h"
#include "KVOIMf3DBehavior.h"

KVOWoxModelAnalyse::KVOWoxModelAnalyse(const KVOBaseUnknown* object)
    : _object(object ? const_cast<KVOBaseUnknown*>(object)->GetImpl() : nullptr) {}

KVOISpecObject_var KVOWoxModelAnalyse::OwnerElement() {
  KVOISpecObject_var kept(_object);
  KVOISpecObject_var current = kept;
  while (current) {
    KVOISpecObject_var father;
    father.Attach(current->GetFather());
    if (!father) break;
    if (KVOIFederate_var(father.get())) return current;
    current = father;
  }
  // The climb met no federating father: the start is returned, or null when the object is no
  // feature.
  return kept;
}

int KVOWoxModelAnalyse::IsASolid() {
  KVOIMf3DBehavior_var behaviour(_object);
  return behaviour && SUCCEEDED(behaviour->IsASolid()) ? 1 : 0;
}
