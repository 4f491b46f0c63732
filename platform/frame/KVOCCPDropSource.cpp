#include "KVOCCPDropSource.h"

#include "KVOCCP_Actor.h"
#include "KVOFrmEditor.h"
#include "KVOViewer.h"

namespace {
// The rep the current viewer shows the first selected path with, or null.
KVORep* DraggedRep(KVOCSO* selection) {
  KVOViewer* viewer = KVOViewer::GetCurrentViewer();
  for (int i = 1; viewer && i <= selection->GetSize(); ++i)
    if (auto* path = KVOImplAs<KVOPathElement>(selection->GetElement(i), 0)) {
      KVORepPath reps;
      return SUCCEEDED(viewer->Highlight(*path, reps)) ? reps.GetLowestRep() : nullptr;
    }
  return nullptr;
}
}  // namespace

KVO_IMPLEMENT_CLASS(KVOCCPDropSource, Implementation, KVOBaseUnknown)

KVOCCPDropSource::KVOCCPDropSource(KVOFrmEditor* editor) : _editor(static_cast<KVOBaseUnknown*>(editor)) {}

KVOCCPDropSource::~KVOCCPDropSource() = default;

KVOFrmEditor* KVOCCPDropSource::GetEditor() const {
  return KVOImplAs<KVOFrmEditor>(_editor.Raw(), 0);
}

HRESULT KVOCCPDropSource::StartDrag() {
  if (_dragged) return E_FAIL;
  KVOFrmEditor* editor = GetEditor();
  if (!editor) return E_FAIL;
  KVOCCP_Actor actor(KVOCCPClipboard::Drag, editor);
  if (FAILED(actor.Copy())) return E_FAIL;
  // The drag carries the rep it started on in the format "Rep", bound by the first drag.
  if (KVORep* rep = DraggedRep(editor->GetCSO()))
    KVOCCPClipboard::Get(KVOCCPClipboard::Drag)->SetFormat(SpecBindNativeFormat("Rep", "dragged rep"), rep);
  _dragged = true;
  return S_OK;
}

HRESULT KVOCCPDropSource::EndDrop(unsigned long effect) {
  if (!_dragged) return E_FAIL;
  _dragged = false;
  _lastEffect = effect;
  return S_OK;
}

HRESULT KVOCCPDropSource::CancelDrag() {
  if (!_dragged) return E_FAIL;
  _dragged = false;
  _lastEffect = 0;
  return S_OK;
}
