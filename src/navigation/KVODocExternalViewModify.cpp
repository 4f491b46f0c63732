/*
 * Refreshes a tree node from the object its navigation instance refers to. UpdateElem takes the
 * icon from that object, gets the mask and the current mark from two helpers, then resets the
 * depth and the text style. No state is kept here between calls, so each refresh asks the model
 * again.
 */
#include "KVODocExternalViewModify.h"

#include "KVOGraphNode.h"
#include "KVOIContainer.h"
#include "KVOIIcon.h"
#include "KVOIMechanicalProperties.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOISpecObject.h"
#include "KVOIUpdateError.h"
#include "KVONavigController.h"
#include "KVONavigInstance.h"

KVO_IMPLEMENT_EXTENSION(KVODocExternalViewModify, DataExtension, KVONodeExtension,
                        "levExternalViews_Rep_node")
KVO_TIE(KVOINavigModify, KVODocExternalViewModify)

namespace {
// The order of the tests sets the priority; null means that no mask is wanted.
const char* MaskOf(KVOBaseUnknown* object) {
  if (KVOIMechanicalProperties_var properties = object; properties && properties->IsInactive())
    return "I_MaskInactive";
  if (KVOIUpdateError_var error = object; error && error->IsInError()) return "I_MaskUnresolved";
  return nullptr;
}

// The object is its part's current feature.
int IsCurrent(KVOBaseUnknown* object) {
  // Goes from the feature to its container, then to the part and its current feature; a link
  // missing on the way gives 0.
  KVOISpecObject_var feature(object);
  KVOHandle<KVOIContainer> container;
  if (feature) container.Attach(feature->GetFeatContainer());  // handed over with one reference
  KVOIPrtContainer_var partContainer(container.get());
  KVOIPrtPart_var part(partContainer ? partContainer->GetPart().get() : nullptr);
  KVOISpecObject_var current = part ? part->GetCurrentFeature() : NULL_var;
  return current && current->IsEqual(feature.get()) ? 1 : 0;
}
}  // namespace

void KVODocExternalViewModify::UpdateElem(KVONavigInstance* instance) {
  if (!instance) return;
  KVOBaseUnknown* object = instance->GetReference();
  KVOIGraphNode_var node(this);
  if (!node) return;
  if (KVOIIcon_var icon = object) {
    KVOUnicodeString name;
    icon->GetIconName(name);
    node->SetIconName(name);
  }
  // Old masks go first, or a feature made active again would keep its inactive mask.
  node->RemoveAllMasks();
  if (const char* mask = MaskOf(object)) {
    KVOUnicodeString valid = KVOGraphNode::isPixmapNameValid(mask);
    if (!valid.IsEmpty()) node->AddMask(valid, 0, 0, 1);
  }
  const int current = IsCurrent(object);
  // Written only when it differs, so an unchanged mark is not set again.
  if (node->GetCurrentMark() != current) node->SetCurrentMark(current);
  if (KVONavigController* controller = GetController()) controller->SetDepth(0);
  node->SetBold(0);
  node->SetUnderline(0);
}
