#include "KVOQXDropSource.h"

#include "KVOFrmEditor.h"
#include "KVOHSO.h"
#include "KVOIUIActivate.h"
#include "KVOMechPartActivate.h"

KVO_IMPLEMENT_CLASS(KVOQXDropSource, Implementation, KVOCCPDropSource)

KVOQXDropSource::KVOQXDropSource(KVOFrmEditor* editor) : KVOCCPDropSource(editor) {}

int KVOQXDropSource::SetPartDragFlag(KVOFrmEditor* editor, int value) {
  if (!editor) return 0;
  KVOPathElement path = editor->GetUIActiveObject();
  path.InitToLeafObject();
  while (KVOBaseUnknown* object = path.NextFatherObject())
    if (KVOMechPartActivate* activate = KVOMechPartActivate::OfPart(object)) {
      activate->SetDragInProgress(value);
      _dragged = object;
      return 1;
    }
  return 0;
}

HRESULT KVOQXDropSource::StartDrag() {
  // The frame refuses a second drag: the one under way keeps the part it started in, whatever is
  // UI-active now.
  if (IsDragged()) return KVOCCPDropSource::StartDrag();
  if (!SetPartDragFlag(GetEditor(), 1)) return E_FAIL;
  HRESULT hr = KVOCCPDropSource::StartDrag();
  // A drag refused by the frame (nothing selected, one already under way) leaves no flag behind.
  if (FAILED(hr) && !IsDragged()) EndOfDrag();
  return hr;
}

HRESULT KVOQXDropSource::EndDrop(unsigned long effect) {
  HRESULT hr = KVOCCPDropSource::EndDrop(effect);
  if (KVOFrmEditor* editor = GetEditor()) editor->GetHSO()->Empty();
  EndOfDrag();
  return hr;
}

HRESULT KVOQXDropSource::CancelDrag() {
  HRESULT hr = KVOCCPDropSource::CancelDrag();
  if (KVOFrmEditor* editor = GetEditor()) editor->GetHSO()->Empty();
  EndOfDrag();
  return hr;
}

void KVOQXDropSource::EndOfDrag() {
  KVOBaseUnknown_var started = _dragged.Get();
  _dragged = nullptr;
  if (KVOMechPartActivate* activate = KVOMechPartActivate::OfPart(started.get()))
    activate->SetDragInProgress(0);
  else
    SetPartDragFlag(GetEditor(), 0);
}
