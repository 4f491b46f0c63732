#pragma once
// What the tree shows of a geometrical set: its icon, the unresolved mask while it is in error, and
// whether its node is collapsed in each context of the tree. The collapse state is kept on the set, in
// its integer attribute "VisuGraph", four bits a context; a set of more than 40 features always reads as
// collapsed. Only contexts 0 to 2 have a state: any other is refused with E_INVALIDARG.
#include "KVOIVisuGraph.h"

class KVO_EXPORT KVOZukToolVisuGraph : public KVOIVisuGraph {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetIconName(KVOUnicodeString& name) override;
  HRESULT GetMaskName(KVOUnicodeString& name) override;
  HRESULT IsUpToDate(int& upToDate) override;
  HRESULT IsCurrent(int& current) override;
  // A set that has no state yet reads as 0 and is left as it was.
  HRESULT IsCollapsed(KVOVisuGraphContext context, int& collapsed) override;
  // Changes nothing (and answers 0) while the document refuses access, and for the two sets the part
  // keeps for itself.
  HRESULT SetCollapsed(KVOVisuGraphContext context, int collapsed) override;
};
