/*
 * Answers the root-properties interface for the "MechanicalPart" type through an extension, with a
 * fixed list of editor names that is built afresh on each call.
 */
#include "KVOMechPartRootProperties.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartRootProperties, OtherExtension, KVOBaseUnknown, "MechanicalPart")
KVO_BOA(KVOIRootProperties, KVOMechPartRootProperties)

KVOListValKVOString KVOMechPartRootProperties::GetPropertyEditors() {
  KVOListValKVOString editors;
  for (const char* name : {"KVOMechanicalEdit", "KVOMechanicalMassEdit", "KVOFeatPropEditor",
                           "KVOGraphicPropertiesEditor", "KVOEditorProduct", "KVOColorManagementEdit"})
    editors.Append(KVOString(name));
  return editors;
}
