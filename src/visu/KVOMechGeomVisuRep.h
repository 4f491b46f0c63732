#pragma once
// Which feature stands for a geometric element in a view, and which topological body carries its shape:
// a solid is represented by the main solid of the first body that shows it in that view.
#include "KVOIVisuRepresentative.h"

class KVOMechGeomVisuRep : public KVOIVisuRepresentative {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOMechGeomVisuRep, KVOBaseUnknown, KVOIVisuRepresentative)
 public:
  // E_FAIL with both outputs null when no representative or no body is found.
  HRESULT GetRepresentative(KVOBaseUnknown** representative, KVOBaseUnknown** body,
                            const KVOUnicodeString& view) override;
};
