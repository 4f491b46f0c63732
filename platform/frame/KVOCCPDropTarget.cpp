/*
 * Turns a drop on a rep into a paste of the drag clipboard under the path dropped on.
 */
#include "KVOCCPDropTarget.h"

#include "KVOCCP_Actor.h"

KVO_IMPLEMENT_CLASS(KVOCCPDropTarget, Implementation, KVOFrmDropTarget)

KVOCCPDropTarget::KVOCCPDropTarget(KVOFrmEditor* editor) : KVOFrmDropTarget(editor) {}

KVOCCPDropTarget::~KVOCCPDropTarget() = default;

HRESULT KVOCCPDropTarget::DropOverRep(KVODialog*, unsigned long keyState, KVOPathElement* path,
                                      unsigned long allowed, unsigned long& effect) {
  KVOCCP_Actor actor(KVOCCPClipboard::Drag, GetEditor());
  HRESULT hr = path ? actor.Paste(*path) : E_FAIL;
  effect = SUCCEEDED(hr) ? EffectCopy : EffectNone;
  // Recorded once the effect is settled, so a failed drop is recorded too, with EffectNone.
  Record("DropOverRep", path, keyState, allowed, effect);
  return hr;
}
