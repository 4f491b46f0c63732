/*
 * Drives an editor's drop source and drop target through one drag: Start, then Over as often as
 * needed, then Drop or Cancel. The _underWay flag guards that order. The editor is held weakly and
 * looked up again at each step, since it may go while the drag lasts.
 */
#include "KVOFrmDragSession.h"

#include "KVOCCPDropSource.h"
#include "KVOCSO.h"
#include "KVOFrmEditor.h"

KVOFrmDragSession::KVOFrmDragSession(KVOFrmEditor* editor) : _editor(static_cast<KVOBaseUnknown*>(editor)) {}

KVOFrmDragSession::~KVOFrmDragSession() {
  if (_underWay) Cancel();
}

KVOFrmEditor* KVOFrmDragSession::Editor() const {
  return KVOImplAs<KVOFrmEditor>(_editor.Raw(), 0);
}

HRESULT KVOFrmDragSession::Start(KVOPathElement& path) {
  KVOFrmEditor* editor = Editor();
  if (_underWay || !editor || !editor->GetDropSource() || !editor->GetDropTarget()) return E_FAIL;
  KVOCSO* cso = editor->GetCSO();
  // A path already selected leaves the whole selection as it is; another one replaces it.
  if (!cso->Locate(&path)) {
    cso->Empty();
    cso->AddElement(&path);
  }
  // The source is asked before the flag is set, so a refusal leaves no drag to cancel.
  if (FAILED(editor->GetDropSource()->StartDrag())) return E_FAIL;
  _underWay = true;
  unsigned long effect = KVOFrmDropTarget::EffectNone;
  editor->GetDropTarget()->DragEnter(nullptr, 0, POINTL{0, 0},
                                     KVOFrmDropTarget::AllowMove | KVOFrmDropTarget::EffectCopy, effect);
  return S_OK;
}

HRESULT KVOFrmDragSession::Over(KVOPathElement& path, unsigned long& effect, unsigned long keyState,
                                unsigned long allowed) {
  KVOFrmEditor* editor = Editor();
  if (!_underWay || !editor || !editor->GetDropTarget()) return E_FAIL;
  effect = KVOFrmDropTarget::EffectNone;
  return editor->GetDropTarget()->DragOverRep(nullptr, keyState, &path, allowed, effect);
}

HRESULT KVOFrmDragSession::Drop(unsigned long& effect, unsigned long keyState, unsigned long allowed) {
  KVOFrmEditor* editor = Editor();
  if (!_underWay || !editor) return E_FAIL;
  // Cleared before the calls below, so that a Drop or Cancel made from within them is refused and
  // the drag ends once.
  _underWay = false;
  // Held across the drop: the drop may change what the editor holds.
  KVOClassHandle<KVOFrmDropTarget> target(editor->GetDropTarget());
  KVOClassHandle<KVOCCPDropSource> source(editor->GetDropSource());
  effect = KVOFrmDropTarget::EffectNone;
  HRESULT hr = target ? target->Drop(nullptr, keyState, POINTL{0, 0}, allowed, effect) : E_FAIL;
  // The source hears of the end even when the target is gone; the effect is then EffectNone.
  if (source) source->EndDrop(effect);
  return hr;
}

HRESULT KVOFrmDragSession::Cancel() {
  KVOFrmEditor* editor = Editor();
  if (!_underWay) return E_FAIL;
  _underWay = false;
  // With the editor gone there is nobody to tell, and the cancel still succeeds.
  if (!editor) return S_OK;
  KVOClassHandle<KVOFrmDropTarget> target(editor->GetDropTarget());
  KVOClassHandle<KVOCCPDropSource> source(editor->GetDropSource());
  if (target) target->DragLeave(nullptr);
  if (source) source->CancelDrag();
  return S_OK;
}
