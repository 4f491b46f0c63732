#pragma once
// The default drag-and-drop behaviour of features that carry their own: a drop is accepted wherever the
// feature's copy/paste behaviour accepts it, and no drop is performed here. Deriving features register
// themselves and override the drop when they perform one.
#include "KVOIDruDragAndDrop.h"

class KVO_EXPORT KVOEDruDragAndDropAdaptor : public KVOIDruDragAndDrop {
 public:
  KVOEDruDragAndDropAdaptor() = default;
  KVOEDruDragAndDropAdaptor(const KVOEDruDragAndDropAdaptor&) = default;
  KVOEDruDragAndDropAdaptor& operator=(const KVOEDruDragAndDropAdaptor&) = default;
  ~KVOEDruDragAndDropAdaptor() override = default;

  // 0 when the feature may be dropped on the path, else E_FAIL; never an error object.
  HRESULT IsElementValidForDrop(KVOPathElement* path, KVOError*& error) override;
  // E_FAIL, no error object.
  HRESULT DoDragAndDrop(KVOPathElement* path, KVOError*& error) override;
};
