/*
 * Overwrites the help text handed in with the node's own; without a node, or with an empty text,
 * the caller's help stays.
 */
#include "KVONodeExtensionWithShortHelp.h"

#include "KVOGraphNode.h"

KVO_IMPLEMENT_CLASS(KVONodeExtensionWithShortHelp, DataExtension, KVONodeExtension)

KVONodeExtensionWithShortHelp::KVONodeExtensionWithShortHelp() = default;
KVONodeExtensionWithShortHelp::~KVONodeExtensionWithShortHelp() = default;

void KVONodeExtensionWithShortHelp::ModifyShortHelp(KVOUnicodeString& help) {
  KVOGraphNode* node = GetNode();
  if (node && !node->GetShortHelp().IsEmpty()) help = node->GetShortHelp();
}
