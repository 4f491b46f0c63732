#include "KVOGraphNode.h"

KVO_IMPLEMENT_CLASS(KVOGraphNode, Implementation, KVONavigInstance)

KVOGraphNode::KVOGraphNode(KVOBaseUnknown* reference) : KVONavigInstance(reference) {}

KVOGraphNode::~KVOGraphNode() = default;
