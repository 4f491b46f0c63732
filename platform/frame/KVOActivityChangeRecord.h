#pragma once
// The activation or deactivation of one feature, as an undo engine replays it: undone, the feature
// gets back the activity it had; redone, the other one again.
#include <string>

#include "KVOHandle.h"
#include "KVOUndoRecord.h"

class KVOSpecFeature;

class KVOActivityChangeRecord : public KVOUndoRecord {
  KVO_DECLARE_CLASS
 public:
  // Made before the change, while the feature still has the activity it had.
  explicit KVOActivityChangeRecord(KVOSpecFeature* feature);
  ~KVOActivityChangeRecord() override;

  // E_FAIL when the feature left its model.
  HRESULT Undo() override;
  HRESULT Redo() override;
  std::string Describe() const override;
  KVOBaseUnknown* GetDocument() const override;

 private:
  KVOClassHandle<KVOSpecFeature> _feature;
  bool _wasActive;
};
