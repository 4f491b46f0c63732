#pragma once
// A part or shape document whose display filter changed: in the edit mode its part's show attributes
// are woken up, so that what the filter hides or shows follows.
#include "KVOIVrenkDocumentFilterModification.h"

class KVO_EXPORT KVOPartDocFilterModification : public KVOIVrenkDocumentFilterModification {
  KVO_DECLARE_CLASS
 public:
  void FilterModified() override;
};
