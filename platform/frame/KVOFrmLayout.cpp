/*
 * Keeps the list of open windows and moves the current window, editor and viewer together. Windows
 * enter through AddWindow and leave through RemoveWindow, which CloseWindow reaches by way of the
 * window's DeleteWindow. The window's back pointer to its layout is set and cleared along with its
 * place in the list, and the membership checks rely on it. SetCurrentWindow does the switching and
 * sends the activation events.
 */
#include "KVOFrmLayout.h"

#include <algorithm>

#include "KVOCommandSelector.h"
#include "KVOFrmEditor.h"
#include "KVOFrmGraphAnd3DWindow.h"
#include "KVOFrmWindow.h"
#include "KVOStructureStamp.h"
#include "KVOViewer.h"

KVO_IMPLEMENT_CLASS(KVOFrmLayout, Implementation, KVOBaseUnknown)

namespace {
KVOFrmLayout*& Current() {
  static KVOFrmLayout* current = nullptr;
  return current;
}
}  // namespace

KVOFrmLayout::KVOFrmLayout() {
  if (!Current()) Current() = this;
}

// Closes from the last window down; the loop ends because CloseWindow takes the window out even
// when DeleteWindow did not.
KVOFrmLayout::~KVOFrmLayout() {
  while (!_windows.empty()) CloseWindow(GetWindow(GetWindowCount()));
  if (Current() == this) Current() = nullptr;
}

KVOFrmLayout* KVOFrmLayout::GetCurrentLayout() {
  return Current();
}

void KVOFrmLayout::SetCurrentLayout(KVOFrmLayout* layout) {
  Current() = layout;
  KVOStructureStamp::Advance();
}

KVOFrmWindow* KVOFrmLayout::GetWindow(int index) const {
  if (index < 1 || index > GetWindowCount()) return nullptr;
  return dynamic_cast<KVOFrmWindow*>(_windows[static_cast<std::size_t>(index - 1)].get());
}

HRESULT KVOFrmLayout::AddWindow(KVOFrmWindow* window) {
  if (!window) return E_INVALIDARG;
  if (window->_layout) return E_FAIL;
  window->_layout = this;
  _windows.emplace_back(window);
  if (!_current) SetCurrentWindow(window);
  return S_OK;
}

HRESULT KVOFrmLayout::AddNewWindow(KVOFrmWindow* window) {
  const HRESULT added = AddWindow(window);
  // For a first window AddWindow has already made it current, so this call returns early and the
  // activation is not announced twice.
  return FAILED(added) ? added : SetCurrentWindow(window);
}

HRESULT KVOFrmLayout::CloseWindow(KVOFrmWindow* window) {
  if (!window || window->_layout != this) return E_FAIL;
  // The list may hold the last reference, and the window is still used after DeleteWindow.
  KVOBaseUnknown_var keep(window);
  window->SendWindowNotification(KVOFrmWindow::WindClose);
  window->DeleteWindow();
  // A class that overrides DeleteWindow and forgets to call its base still leaves the layout.
  if (window->_layout == this) RemoveWindow(window);
  return S_OK;
}

void KVOFrmLayout::RemoveWindow(KVOFrmWindow* window) {
  KVOBaseUnknown_var keep(window);
  if (_current == window) {
    // The last remaining window takes over: with A, B, C open and C current, closing C makes B
    // current. This happens before the erase, so the old window still hears its deactivation while
    // in the layout.
    KVOFrmWindow* next = nullptr;
    for (int i = 1; i <= GetWindowCount(); ++i)
      if (GetWindow(i) != window) next = GetWindow(i);
    SetCurrentWindow(next);
  }
  std::erase_if(_windows, [window](const KVOBaseUnknown_var& w) {
    return w.get() == static_cast<KVOBaseUnknown*>(window);
  });
  window->_layout = nullptr;
  window->Announce(KVOFrmWindow::ClosedEvent());
}

HRESULT KVOFrmLayout::SetCurrentWindow(KVOFrmWindow* window) {
  if (window && window->_layout != this) return E_FAIL;
  if (window == _current) return S_OK;
  KVOFrmWindow* old = _current;
  // Set before the announcements, so a listener that asks for the current window gets the new one.
  _current = window;
  KVOStructureStamp::Advance();
  if (old) old->Announce(KVOFrmWindow::DeactivatedEvent());
  if (window) {
    // A window without an editor, or a null window, leaves the current editor as it was.
    if (KVOFrmEditor* editor = window->GetEditor()) KVOFrmEditor::SetCurrentEditor(editor);
    if (auto* graph = dynamic_cast<KVOFrmGraphAnd3DWindow*>(window))
      KVOViewer::SetCurrentViewer(graph->GetViewer());
    window->Announce(KVOFrmWindow::WINDOW_ACTIVATED());
    GetDefaultCallbackManager(this)->DispatchCallbacks(KVOFrmWindow::WINDOW_ACTIVATED(), nullptr, window);
  }
  return S_OK;
}

KVOCommand* KVOFrmLayout::GetCurrentCommand() {
  KVOCommandSelector* selector = KVOCommandSelector::GetDefaultCommandSelectorInstance();
  return selector ? selector->GetActivatedCommand() : nullptr;
}
