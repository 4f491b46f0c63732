/*
 * Gives a document window its events, its copying and its way out of a layout. Events go out
 * through the window's default callback manager, either bare by Announce or with a cached
 * notification by SendWindowNotification. The editor and the layout can each be null, so code
 * using them must test first.
 */
#include "KVOFrmWindow.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "KVOFrmEditor.h"
#include "KVOFrmLayout.h"

KVO_IMPLEMENT_CLASS(KVOFrmWindow, Implementation, KVOBaseUnknown)

namespace {
// Only the kinds listed here get a notification: a new Wind constant must be added too, or
// SendWindowNotification answers E_INVALIDARG for it.
const char* const kWindowKinds[] = {KVOFrmWindow::WindClose,    KVOFrmWindow::WindMaximize,
                                    KVOFrmWindow::WindMinimize, KVOFrmWindow::WindRestore,
                                    KVOFrmWindow::WindSize,     KVOFrmWindow::WindMove};
}  // namespace

KVOFrmWindow::KVOFrmWindow(const KVOString& name, KVOFrmEditor* editor)
    : _name(name), _title(KVOUnicodeString(name)), _editor(editor) {}

KVOFrmWindow::~KVOFrmWindow() = default;

KVOCallbackEvent KVOFrmWindow::WINDOW_ACTIVATED() {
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

void KVOFrmWindow::DeleteWindow() {
  if (_layout) _layout->RemoveWindow(this);
}

KVOFrmWindow* KVOFrmWindow::DuplicateWindow() {
  auto* copy = new KVOFrmWindow(_name, GetEditor());
  CopyInto(*copy);
  return copy;
}

// Name and editor are left to the copy's constructor. Layout and notifications are not carried
// over, so the copy starts in no layout and makes its own notifications on request.
void KVOFrmWindow::CopyInto(KVOFrmWindow& copy) const {
  copy._title = _title;
  copy._immersive = _immersive;
}

KVONotification* KVOFrmWindow::GetWindowNotification(const char* kind) {
  // The null test comes before strcmp, so a null kind matches nothing and ends in a null result.
  const char* const* known =
      std::find_if(std::begin(kWindowKinds), std::end(kWindowKinds),
                   [kind](const char* k) { return kind && std::strcmp(k, kind) == 0; });
  if (known == std::end(kWindowKinds)) return nullptr;
  // Notifications are made on first request and found again by class name, so asking twice for
  // WindSize gives the same object.
  for (const KVOClassHandle<KVODlgNotification>& n : _notifications)
    if (std::strcmp(n->IsA(), *known) == 0) return n.get();
  // Takes the table's string, not the caller's, so nothing depends on how long the caller's buffer
  // lives.
  _notifications.emplace_back(new KVODlgNotification(*known));
  return _notifications.back().get();
}

HRESULT KVOFrmWindow::SendWindowNotification(const char* kind) {
  KVONotification* notification = GetWindowNotification(kind);
  if (!notification) return E_INVALIDARG;
  // Holds the window through the dispatch, since a client may let it go while handling the event,
  // and the window owns the notification being sent.
  KVOBaseUnknown_var keep(this);
  GetDefaultCallbackManager(this)->DispatchCallbacks(notification->IsA(), notification);
  return S_OK;
}
