/*
 * Answers drag calls with a settable effect and logs each one in a list that grows until
 * ClearCalls. DragOverRep stores the path that Drop later hands to DropOverRep, so a drop at a
 * point depends on an earlier pass over a path. The calls are virtual, and an override that does
 * not call its base leaves no log entry.
 */
#include "KVOFrmDropTarget.h"

#include "KVOFrmEditor.h"

KVO_IMPLEMENT_CLASS(KVOFrmDropTarget, Implementation, KVOBaseUnknown)

KVOFrmDropTarget::KVOFrmDropTarget(KVOFrmEditor* editor) : _editor(static_cast<KVOBaseUnknown*>(editor)) {}

KVOFrmDropTarget::~KVOFrmDropTarget() = default;

KVOFrmEditor* KVOFrmDropTarget::GetEditor() const {
  return KVOImplAs<KVOFrmEditor>(_editor.Raw(), 0);
}

void KVOFrmDropTarget::Record(const char* name, const KVOPathElement* path, unsigned long keyState,
                              unsigned long allowed, unsigned long effect) {
  // The log keeps a clone, so later changes to the caller's path do not alter the entry.
  KVOClassHandle<KVOPathElement> copy;
  if (path) copy.Attach(path->Clone());
  _calls.push_back(Call{name, copy, keyState, allowed, effect});
}

HRESULT KVOFrmDropTarget::DragEnter(KVODialog*, unsigned long keyState, POINTL, unsigned long allowed,
                                    unsigned long& effect) {
  effect = _overEffect;
  Record("DragEnter", nullptr, keyState, allowed, effect);
  return S_OK;
}

// A move over a point leaves the stored path alone, so a Drop after it still goes to the path last
// given to DragOverRep.
HRESULT KVOFrmDropTarget::DragOver(KVODialog*, unsigned long keyState, POINTL, unsigned long allowed,
                                   unsigned long& effect) {
  effect = _overEffect;
  Record("DragOver", nullptr, keyState, allowed, effect);
  return S_OK;
}

HRESULT KVOFrmDropTarget::Drop(KVODialog* dialog, unsigned long keyState, POINTL, unsigned long allowed,
                               unsigned long& effect) {
  // A drop with a stored path leaves two entries by default: this one, then the one DropOverRep
  // makes.
  Record("Drop", _dropPath.get(), keyState, allowed, effect);
  // Held across the call: the drop may pass over another path meanwhile.
  KVOClassHandle<KVOPathElement> path = _dropPath;
  if (!path) {
    effect = EffectNone;
    return E_FAIL;
  }
  return DropOverRep(dialog, keyState, path.get(), allowed, effect);
}

HRESULT KVOFrmDropTarget::DragLeave(KVODialog*) {
  // From here a Drop finds no path and answers E_FAIL, until DragOverRep stores a new one.
  _dropPath = KVOClassHandle<KVOPathElement>();
  Record("DragLeave", nullptr, 0, 0, EffectNone);
  return S_OK;
}

HRESULT KVOFrmDropTarget::DragOverRep(KVODialog*, unsigned long keyState, KVOPathElement* path,
                                      unsigned long allowed, unsigned long& effect) {
  // A null path leaves this handle empty and so clears the stored path; a drop right after it is
  // refused.
  KVOClassHandle<KVOPathElement> kept;
  if (path) kept.Attach(path->Clone());
  _dropPath = kept;
  effect = _overEffect;
  Record("DragOverRep", path, keyState, allowed, effect);
  return S_OK;
}

HRESULT KVOFrmDropTarget::DropOverRep(KVODialog*, unsigned long keyState, KVOPathElement* path,
                                      unsigned long allowed, unsigned long& effect) {
  Record("DropOverRep", path, keyState, allowed, effect);
  return S_OK;
}

HRESULT KVOFrmDropTarget::Initialize() {
  Record("Initialize", nullptr, 0, 0, EffectNone);
  return S_OK;
}

HRESULT KVOFrmDropTarget::FatalErrorIssued() {
  Record("FatalErrorIssued", nullptr, 0, 0, EffectNone);
  return S_OK;
}
