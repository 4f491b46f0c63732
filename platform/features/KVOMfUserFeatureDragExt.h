#pragma once
// A user feature ("UserFeature") decides its own drops: it may be dropped wherever its copy/paste
// behaviour allows but into a user feature (instances do not nest), and its drop moves it after the feature
// dropped on, or into the body or set dropped on, as the reorder operation does. A refused drop gives an
// error object that names why.
#include "KVOIDruDragAndDrop.h"
#include "KVOMfExtension.h"

class KVOMfUserFeatureDragExt : public KVOIDruDragAndDrop, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT IsElementValidForDrop(KVOPathElement* path, KVOError*& error) override;
  HRESULT DoDragAndDrop(KVOPathElement* path, KVOError*& error) override;
};
