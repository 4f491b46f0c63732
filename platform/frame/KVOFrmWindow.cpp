#include "KVOFrmWindow.h"

#include "KVOFrmEditor.h"

KVO_IMPLEMENT_CLASS(KVOFrmWindow, Implementation, KVOBaseUnknown)

KVOFrmWindow::KVOFrmWindow(const KVOString& name, KVOFrmEditor* editor)
    : _name(name), _title(KVOUnicodeString(name)), _editor(editor) {}

KVOFrmWindow::~KVOFrmWindow() = default;

KVOCallbackEvent KVOFrmWindow::ActivatedEvent() {
  return "KVOFrmWindowActivated";
}
KVOCallbackEvent KVOFrmWindow::DeactivatedEvent() {
  return "KVOFrmWindowDeactivated";
}
KVOCallbackEvent KVOFrmWindow::ClosedEvent() {
  return "KVOFrmWindowClosed";
}

KVOFrmEditor* KVOFrmWindow::GetEditor() const {
  return dynamic_cast<KVOFrmEditor*>(_editor.Raw());
}

void KVOFrmWindow::Announce(KVOCallbackEvent event) {
  KVOCallbackManager* manager = GetDefaultCallbackManager(this);
  if (manager->HasClients(event)) manager->DispatchCallbacks(event, nullptr);
}
