/*
 * Holds the entries, selection and per-format objects of one copy. Copy starts a new set and
 * SetFormat then adds to it, so formats must be set after the copy they belong to.
 */
#include "KVOCCPClipboard.h"

#include "KVOApplicationFrame.h"

KVO_IMPLEMENT_CLASS(KVOCCPClipboard, Implementation, KVOBaseUnknown)

KVOCCPClipboard::KVOCCPClipboard() = default;
KVOCCPClipboard::~KVOCCPClipboard() = default;

KVOCCPClipboard* KVOCCPClipboard::Get(int type) {
  KVOApplicationFrame* frame = KVOApplicationFrame::GetFrame();
  return frame ? frame->GetClipboard(type) : nullptr;
}

void KVOCCPClipboard::Copy(const KVOListValKVOBaseUnknown_var& entries, const KVOCSO* selection) {
  // Built aside first: the entries may be what the clipboard holds now.
  KVOListValKVOBaseUnknown_var copied(entries);
  KVOClassHandle<KVOCSO> kept;
  if (selection) {
    kept = KVOClassHandle<KVOCSO>(new KVOCSO);
    // Elements count from 1. The new set keeps its own list, so later changes to the editor's
    // selection do not reach it.
    for (int i = 1; i <= selection->GetSize(); ++i) kept->AddElement(selection->GetElement(i), 0);
  }
  // The old formats belonged to the previous copy.
  _formats.clear();
  _entries = copied;
  _selection = kept;
  ++_copies;
}

HRESULT KVOCCPClipboard::SetFormat(const KVOFormat* format, KVOBaseUnknown* object) {
  if (!format || !object) return E_INVALIDARG;
  // Formats are keyed by address, so a reader must pass the same KVOFormat object; setting one
  // again replaces its object.
  _formats[format] = KVOBaseUnknown_var(object);
  return S_OK;
}

KVOBaseUnknown* KVOCCPClipboard::GetFormat(const KVOFormat* format) const {
  auto it = _formats.find(format);
  return it == _formats.end() ? nullptr : it->second.get();
}

// Leaves the copy count alone, since emptying is not a copy.
void KVOCCPClipboard::Empty() {
  _formats.clear();
  _entries = KVOListValKVOBaseUnknown_var();
  _selection = KVOClassHandle<KVOCSO>();
}
