#pragma once
// Geometrical sets ("HYXTool"), ordered or not, with their set status.
#include "KVOIHYXTool.h"
#include "KVOMfExtension.h"

class KVOMfHYXToolExt : public KVOIHYXTool, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  int IsOrdered() override;
  int GetSetStatus() override;
  HRESULT SetSetStatus(int status) override;
  HRESULT GetFeatures(KVOListValKVOISpecObject_var& features) override;
  // Asks the set's features to be shown again; nothing is recomputed.
  HRESULT Refresh(int depth) override;
};
