#pragma once
// The node extension of grouping nodes and publication nodes: the icon of the node's object, the
// unresolved mask of a publication that no longer resolves, and the group's expansion depth (0 for
// anything else).
#include "KVONodeExtension.h"

class KVO_EXPORT VirtualNodeNode : public KVONodeExtension {
  KVO_DECLARE_CLASS
 public:
  void UpdateElem(KVONavigInstance* instance) override;
};
