/*
 * Refreshes a tree node from the object behind it. Old marks and masks go first, then icon, mask
 * and depth are set again, so repeated updates do not pile up masks.
 */
#include "VirtualNodeNode.h"

#include "KVOGraphNode.h"
#include "KVOIIcon.h"
#include "KVONavigController.h"
#include "KVONavigInstance.h"
#include "KVOPublishGraphNode.h"
#include "VirtualNode.h"

KVO_IMPLEMENT_EXTENSION(VirtualNodeNode, DataExtension, KVONodeExtension, "VirtualNode_node",
                        "KVOPublishGraphNode_node")
KVO_TIE(KVOINavigModify, VirtualNodeNode)

void VirtualNodeNode::UpdateElem(KVONavigInstance* instance) {
  if (!instance) return;
  KVOIGraphNode_var node(this);
  if (node) {
    node->SetUIActiveMark(0);
    node->RemoveAllMasks();
  }
  // Stays 0 for a publication or an object without an icon, and is still passed on at the end, so
  // the controller does not keep a depth set for another node.
  int depth = 0;
  if (KVOIIcon_var icon = instance->GetReference()) {
    KVOUnicodeString name;
    icon->GetIconName(name);
    if (node) node->SetIconName(name);
    KVOBaseUnknown* impl = icon->GetImpl(1);
    if (auto* group = KVOImplAs<VirtualNode>(impl)) depth = group->GetCollapseDepth();
    auto* publication = KVOImplAs<KVOPublishGraphNode>(impl);
    if (node && publication && publication->IsUnresolved()) {
      // The mask is added only when its pixmap name proves valid; otherwise the node goes without.
      KVOUnicodeString mask = KVOGraphNode::isPixmapNameValid("I_MaskUnresolved");
      if (!mask.IsEmpty()) node->AddMask(mask, 0, 0, 1);
    }
  }
  if (KVONavigController* controller = GetController()) controller->SetDepth(depth);
}
