/*
 * Replays one feature's activation change from a single flag, the activity read when the record
 * was made; undo restores it and redo applies its opposite.
 */
#include "KVOActivityChangeRecord.h"

#include "KVODocument.h"
#include "KVOMfModel.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"

KVO_IMPLEMENT_CLASS(KVOActivityChangeRecord, Implementation, KVOUndoRecord)

KVOActivityChangeRecord::KVOActivityChangeRecord(KVOSpecFeature* feature)
    : _feature(feature), _wasActive(feature && feature->IsActive()) {}

KVOActivityChangeRecord::~KVOActivityChangeRecord() = default;

HRESULT KVOActivityChangeRecord::Undo() {
  return _feature ? KVOMfModel::SetActivity(_feature.get(), _wasActive) : E_FAIL;
}

HRESULT KVOActivityChangeRecord::Redo() {
  // For a feature recorded while active, Undo sets true and Redo sets false. A record made after
  // the change would swap the two.
  return _feature ? KVOMfModel::SetActivity(_feature.get(), !_wasActive) : E_FAIL;
}

std::string KVOActivityChangeRecord::Describe() const {
  return (_wasActive ? "deactivate " : "activate ") + _feature->GetMessageName();
}

KVOBaseUnknown* KVOActivityChangeRecord::GetDocument() const {
  KVOSpecContainer* container = _feature ? _feature->GetContainer() : nullptr;
  KVODocument* document = container ? container->GetDocument() : nullptr;
  // Converts by way of KVOIProviders, which fixes the base through which the document becomes a
  // KVOBaseUnknown.
  return document ? static_cast<KVOIProviders*>(document) : nullptr;
}
