#include "KVOBRepPartToolNavigateObjectNode.h"

#include "KVOBRepPartToolNavigateObject.h"
#include "KVOGraphNode.h"
#include "KVONavigController.h"
#include "KVONavigInstance.h"

KVO_IMPLEMENT_EXTENSION(KVOBRepPartToolNavigateObjectNode, DataExtension, KVONodeExtension,
                        "KVOBRepPartToolNavigateObject_node")
KVO_TIE(KVOINavigModify, KVOBRepPartToolNavigateObjectNode)
KVO_TIE(KVOINavigElement, KVOBRepPartToolNavigateObjectNode)

namespace {
// By kind: 1 a body, 2 reference elements, 3 a linear geometrical set.
const char* const kIcons[] = {"I_Body", "I_ReferenceElement", "I_GeometricalSetLinear"};

const char* IconOf(int kind) {
  return kind >= 1 && kind <= 3 ? kIcons[kind - 1] : "";
}
}  // namespace

void KVOBRepPartToolNavigateObjectNode::UpdateElem(KVONavigInstance* instance) {
  KVOGraphNode* node = GetNode();
  auto* tool = instance ? KVOImplAs<KVOBRepPartToolNavigateObject>(instance->GetReference()) : nullptr;
  if (node && tool) {
    node->SetIconName(IconOf(tool->GetKind()));
    // A tool the tree does not show as shown loses the node's colour.
    if (!tool->GetTreeShowState()) node->SetColorIndex(0);
  }
  if (node) {
    node->SetBold(0);
    node->SetUnderline(0);
  }
  if (KVONavigController* controller = GetController()) controller->SetDepth(0);
}
