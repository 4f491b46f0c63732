/*
 * Hands the action to the base class unless the UI-active object differs from the navigated part
 * and the node is in another context.
 */
#include "KVOMechPartNavigElem.h"

#include "KVOGraphNode.h"
#include "KVONavigInstance.h"
#include "KVOZOLTServices.h"

KVO_IMPLEMENT_EXTENSION(KVOMechPartNavigElem, DataExtension, KVONodeExtension, "MechanicalPart_node")
KVO_TIE(KVOINavigElement, KVOMechPartNavigElem)

void KVOMechPartNavigElem::ProcessAfterAction() {
  KVOBaseUnknown* active = KVOZOLTServices::UIActiveObject();
  KVONavigInstance* instance = GetAssociatedInstance();
  KVOBaseUnknown* part = instance ? instance->GetReference() : nullptr;
  // A missing active object, instance or reference counts as different.
  const bool same = active && part && active->IsEqual(part);
  if (!same) {
    if (KVOIGraphNode_var node = this; node && node->IsInOtherContext()) return;
  }
  KVONodeExtension::ProcessAfterAction();
}
