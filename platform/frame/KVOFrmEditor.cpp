#include "KVOFrmEditor.h"

#include "KVOCCPDropSource.h"
#include "KVOCSO.h"
#include "KVOCommandHeader.h"
#include "KVOCommandSelector.h"
#include "KVODiaNoEngine.h"
#include "KVOFrmDropTarget.h"
#include "KVOHSO.h"
#include "KVOISO.h"
#include "KVOPSO.h"

KVO_IMPLEMENT_CLASS(KVOFrmEditor, Implementation, KVOBaseUnknown)

namespace {
KVOFrmEditor*& Current() {
  static KVOFrmEditor* current = nullptr;
  return current;
}
}  // namespace

KVOFrmEditor::KVOFrmEditor(KVOBaseUnknown* document)
    : _document(document),
      _cso(new KVOCSO),
      _hso(new KVOHSO),
      _pso(new KVOPSO),
      _iso(new KVOISO),
      _furtive(new KVOISO),
      _engine(new KVODiaNoEngine) {
  if (document) _activePath.AddChildElement(document);
  _engine->FollowDocument(document);
}

KVOFrmEditor::~KVOFrmEditor() {
  if (Current() == this) Current() = nullptr;
  // Emptied first: listeners of the sets may still ask the editor for its other sets.
  for (KVOSO* set :
       {static_cast<KVOSO*>(_cso.get()), static_cast<KVOSO*>(_hso.get()), static_cast<KVOSO*>(_pso.get()),
        static_cast<KVOSO*>(_iso.get()), static_cast<KVOSO*>(_furtive.get())})
    set->Empty(0);
}

KVOFrmEditor* KVOFrmEditor::GetCurrentEditor() {
  return Current();
}

void KVOFrmEditor::SetCurrentEditor(KVOFrmEditor* editor) {
  Current() = editor;
}

KVOCallbackEvent KVOFrmEditor::UIActiveChangedEvent() {
  return "KVOFrmEditorUIActiveChanged";
}

void KVOFrmEditor::SetUIActiveObject(KVOPathElement& path) {
  if (&path != &_uiActivePath) _uiActivePath = path;
  KVOCallbackManager* manager = GetDefaultCallbackManager(this);
  if (manager->HasClients(UIActiveChangedEvent()))
    manager->DispatchCallbacks(UIActiveChangedEvent(), nullptr);
}

void KVOFrmEditor::SetCommandSelector(KVOCommandSelector* selector) {
  _selector = selector;
}

KVOCommandSelector* KVOFrmEditor::GetCommandSelector() const {
  if (auto* selector = dynamic_cast<KVOCommandSelector*>(_selector.Raw())) return selector;
  return KVOCommandSelector::GetDefaultCommandSelectorInstance();
}

void KVOFrmEditor::NoMoreCommandsCB(KVOCallbackEvent, void*, KVONotification*, KVOSubscriberData,
                                    KVOCallback) {
  ++_noMoreCommands;
  if (KVOCommandHeader* header = KVOCommandHeader::GetHeaderFromList(_defaultHeader)) header->StartCommand();
}

void KVOFrmEditor::SetDropSource(KVOCCPDropSource* source) {
  _dropSource = KVOClassHandle<KVOCCPDropSource>(source);
}

void KVOFrmEditor::SetDropTarget(KVOFrmDropTarget* target) {
  _dropTarget = KVOClassHandle<KVOFrmDropTarget>(target);
}
