/*
 * Gives the platform's vis-property refresh a class of the program's own, which
 * ModifyRepInLinearBody does not spread again.
 */
#include "KVOWoxModifyVisProperties.h"

KVO_IMPLEMENT_CLASS(KVOWoxModifyVisProperties, Implementation, KVOModifyVisProperties)

KVOWoxModifyVisProperties::KVOWoxModifyVisProperties(KVOBaseUnknown* object, const KVOPathElement& path,
                                                     int geomType, KVOVisPropertyType type,
                                                     const KVOVisPropertiesValues& values)
    : KVOModifyVisProperties(object, path, geomType, type, values) {}

KVOWoxModifyVisProperties* KVOWoxModifyVisProperties::Clone() const {
  auto* clone = new KVOWoxModifyVisProperties(GetObject(), GetPathElement(), GetGeomType(), GetPropertyType(),
                                              GetValues());
  // The constructor takes no undo or redo state, so it is copied afterwards; without this step the
  // clone would lose it.
  clone->SetUndoRedo(GetUndoRedo());
  return clone;
}
