/*
 * Stores the activation state behind an object's interface: a flag, a menu built once, and the
 * drag and drop partners, which are held as base pointers and cast back when asked for.
 */
#include "KVOExtIUIActivate.h"

#include "KVOCCPDropSource.h"
#include "KVOCmdContainer.h"
#include "KVOCmdStarter.h"
#include "KVOFrmDropTarget.h"

KVO_IMPLEMENT_CLASS(KVOExtIUIActivate, Implementation, KVOBaseUnknown)

KVOExtIUIActivate::KVOExtIUIActivate() = default;

KVOExtIUIActivate::~KVOExtIUIActivate() {
  if (_menu) _menu->Release();
}

KVOCmdContainer* KVOExtIUIActivate::GetContextualMenu() {
  // Later calls answer the same menu, so items added to it stay; the destructor releases it, and
  // callers must not.
  if (!_menu) {
    _menu = new KVOCmdContainer("KVOExtIUIActivateMenu", 2);
    _menu->SetChild(new KVOCmdStarter("EditTranslation", 2));
  }
  return _menu;
}

HRESULT KVOExtIUIActivate::UIActivate(KVOPathElement&) {
  _active = true;
  return S_OK;
}

HRESULT KVOExtIUIActivate::UIDeactivate() {
  _active = false;
  return S_OK;
}

void KVOExtIUIActivate::SetDropSource(KVOCCPDropSource* source) {
  // Setting another source, or null, lets go of the one held before.
  _dropSource = source;
}

KVOCCPDropSource* KVOExtIUIActivate::GetDropSource() {
  return dynamic_cast<KVOCCPDropSource*>(_dropSource.get());
}

void KVOExtIUIActivate::SetDropTarget(KVOFrmDropTarget* target) {
  _dropTarget = target;
}

KVOFrmDropTarget* KVOExtIUIActivate::GetDropTarget() {
  return dynamic_cast<KVOFrmDropTarget*>(_dropTarget.get());
}

HRESULT KVOExtIUIActivate::ChangePathToActivate(KVOPathElement*) {
  return S_OK;
}
