#pragma once
// The visualisation of a B-Rep part-tool node: the sub-rep of its body inside the rep of the part
// container, hidden and shown as the node is.
#include "KVOIBRepPartTool.h"
#include "KVOSharedRepVisu.h"

class KVO_EXPORT KVOBRepPartToolVisu : public KVOSharedRepVisu<KVOIBRepPartTool> {
  KVO_DECLARE_CLASS
 public:
  // The sub-rep of naming context 1 and the node's identifier; null while the container's rep holds
  // none. Looked up on every call: the container rebuilds its rep after the updates that touch it, and
  // a sub-rep kept from before would be gone.
  KVORep* GiveRep() override;
};
