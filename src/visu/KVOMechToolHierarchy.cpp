/*
 * Looks for the father through the mechanical tool interface first; an object without that
 * interface, or a tool without an operation, falls back on SpecFather.
 */
#include "KVOMechToolHierarchy.h"

#include "KVOIMechanicalTool.h"

KVO_IMPLEMENT_EXTENSION(KVOMechToolHierarchy, OtherExtension, KVOGenericToolHierarchy, "MechanicalTool")
KVO_BOA(KVOIVisuHierarchy, KVOMechToolHierarchy)

KVOISpecObject* KVOMechToolHierarchy::GetFather() {
  if (KVOIMechanicalTool_var tool(ExtendedObject()); tool) {
    KVOISpecObject_var operation = tool->GetOperation();
    if (operation) return operation.Detach();  // the caller's reference
  }
  return SpecFather();
}
