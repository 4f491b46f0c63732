#include "KVOFrmEditor.h"

#include "KVOCSO.h"
#include "KVODiaNoEngine.h"
#include "KVOHSO.h"
#include "KVOISO.h"
#include "KVOPSO.h"

KVO_IMPLEMENT_CLASS(KVOFrmEditor, Implementation, KVOBaseUnknown)

namespace {
KVOFrmEditor*& Current() {
  static KVOFrmEditor* current = nullptr;
  return current;
}

template <class T>
T* Held(T* object) {
  object->AddRef();
  return object;
}
}  // namespace

KVOFrmEditor::KVOFrmEditor(KVOBaseUnknown* document)
    : _document(document),
      _cso(Held(new KVOCSO)),
      _hso(Held(new KVOHSO)),
      _pso(Held(new KVOPSO)),
      _iso(Held(new KVOISO)),
      _furtive(Held(new KVOISO)),
      _engine(Held(new KVODiaNoEngine)) {
  if (document) _activePath.AddChildElement(document);
}

KVOFrmEditor::~KVOFrmEditor() {
  if (Current() == this) Current() = nullptr;
  // Emptied first: listeners of the sets may still ask the editor for its other sets.
  for (KVOSO* set : {static_cast<KVOSO*>(_cso), static_cast<KVOSO*>(_hso), static_cast<KVOSO*>(_pso),
                     static_cast<KVOSO*>(_iso), static_cast<KVOSO*>(_furtive)})
    set->Empty(0);
  _cso->Release();
  _hso->Release();
  _pso->Release();
  _iso->Release();
  _furtive->Release();
  _engine->Release();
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
