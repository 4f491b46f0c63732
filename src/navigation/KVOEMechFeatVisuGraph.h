#pragma once
// What the tree shows of a mechanical feature and of the part container: the icon of its icon
// extension, one mask chosen by a fixed order of its states, whether it is up to date and its part's
// current feature. Features are never collapsed by their own choice.
#include "KVOIVisuGraph.h"

class KVO_EXPORT KVOEMechFeatVisuGraph : public KVOIVisuGraph {
  KVO_DECLARE_CLASS
 public:
  KVOEMechFeatVisuGraph();
  ~KVOEMechFeatVisuGraph() override;

  HRESULT GetIconName(KVOUnicodeString& name) override;
  HRESULT GetMaskName(KVOUnicodeString& name) override;
  HRESULT IsUpToDate(int& upToDate) override;
  // Answers 1 whatever it writes.
  HRESULT IsCurrent(int& current) override;
  HRESULT IsCollapsed(KVOVisuGraphContext, int&) override { return E_NOTIMPL; }
  HRESULT SetCollapsed(KVOVisuGraphContext, int) override { return E_NOTIMPL; }

 protected:
  // Has each update of an element, set or 3D element redraw its tree node; E_FAIL for anything else.
  // Following is kept once per feature however often it is asked.
  HRESULT AddUpdateListener();
};
