#pragma once
// The deletion of a feature with everything under it, as an undo engine replays it. Undone, the
// features come back under their numbers where they stood, with their results, what they designated
// and what designated them, and the part's current feature as it was before; each comes back as a
// feature made and appended does, so that whoever shows the model shows it again. Redone, the feature
// is deleted again.
#include <string>
#include <utility>
#include <vector>

#include "KVOHandle.h"
#include "KVOUndoRecord.h"

class KVOSpecContainer;
class KVOSpecFeature;

class KVOFeatureDeletionRecord : public KVOUndoRecord {
  KVO_DECLARE_CLASS
 public:
  // Made as the deletion starts, while the features are still in place.
  explicit KVOFeatureDeletionRecord(KVOSpecFeature* feature);
  ~KVOFeatureDeletionRecord() override;

  // E_FAIL, nothing changed, when the document went, the father left the model or a number is held.
  HRESULT Undo() override;
  HRESULT Redo() override;
  std::string Describe() const override;
  KVOBaseUnknown* GetDocument() const override;
  void ListDeletedObjects(KVOListValKVOBaseUnknown_var& objects) const override;

 private:
  struct Kept {
    KVOClassHandle<KVOSpecFeature> feature;
    KVOSpecFeature* father;  // the deleted feature's, or one of those kept before
    int position;            // among the father's children, from 1
    KVOBaseUnknown_var result;
    std::vector<std::pair<std::string, std::vector<unsigned>>> references;  // by attribute
  };
  KVOClassHandle<KVOSpecContainer> _container;
  KVOClassHandle<KVOSpecFeature> _father;  // of the deleted feature, held while it may come back
  std::vector<Kept> _kept;                 // the deleted feature, then those under it, fathers first
  KVOClassHandle<KVOSpecFeature> _current;
};
