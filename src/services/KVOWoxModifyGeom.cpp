/*
 * Carries nothing beyond the object, so a clone is built from that alone.
 */
#include "KVOWoxModifyGeom.h"

KVO_IMPLEMENT_CLASS(KVOWoxModifyGeom, Implementation, KVOWoxModify)

KVOWoxModifyGeom::KVOWoxModifyGeom(const KVOBaseUnknown* object) : KVOWoxModify(object) {}

KVOWoxModifyGeom* KVOWoxModifyGeom::Clone() const {
  return new KVOWoxModifyGeom(GetObject());
}
