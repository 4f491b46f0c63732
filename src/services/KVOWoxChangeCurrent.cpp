/*
 * Marks a change of current feature by its class alone; a clone needs just the object.
 */
#include "KVOWoxChangeCurrent.h"

KVO_IMPLEMENT_CLASS(KVOWoxChangeCurrent, Implementation, KVOWoxModify)

KVOWoxChangeCurrent::KVOWoxChangeCurrent(const KVOBaseUnknown* object) : KVOWoxModify(object) {}

KVOWoxChangeCurrent* KVOWoxChangeCurrent::Clone() const {
  return new KVOWoxChangeCurrent(GetObject());
}
